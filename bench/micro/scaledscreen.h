#pragma once

class QScreen;
class QTemporaryFile;

// The offscreen platform shows one screen at scale 1. For the rows measured
// at scale 2 it is given a second screen at device pixel ratio 2 beside the
// usual 800 x 600 one, through a configuration file that must outlive the
// application. Does nothing when another platform, or a configured one, is
// asked for.
void addScaledOffscreenScreen(QTemporaryFile& configuration);

// The screen at device pixel ratio 2, or nullptr.
QScreen* scaledScreen();
