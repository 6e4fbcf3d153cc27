#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "export/rules/exportformat.h"
#include "layoutfile/filecalls.h"
#include "layoutfile/rules/savefailure.h"

class Form1;

// Writes the plan the window shows, with its title block, to `fileName` as
// `format`, through the same durable replace as a layout (durablewrite.h):
// whatever fails, an old file of that name keeps its bytes. A PDF is one
// page of the locale's paper, the plan at true size when it fits; an SVG
// is at true size, in twips; a PNG has `pngScale` pixels for each pixel of
// the window. Gives what failed.
std::optional<SaveFailure> exportPlan(const Form1& form, const QString& fileName,
                                      ExportFormat format, int pngScale = 1,
                                      FileCalls& calls = FileCalls::system());

// The file's bytes, or nothing when they could not be made (a picture too
// large to hold in memory).
std::optional<QByteArray> planFileBytes(const Form1& form, ExportFormat format, int pngScale);
