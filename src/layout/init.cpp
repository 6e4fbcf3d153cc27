#include <cmath>

#include "layout/rules/palette.h"
#include "layoutfile/savefolder.h"
#include "toolkit/platform.h"
#include "window/form1.h"
#include "window/replacingstep.h"

// The default layout, built in place; each assignment of a different text or
// value runs that control's change handler.
void Form1::init() {
    m_datavis->setCheckMark(true);
    Frame1->setVisible(true);
    m_capt->setCheckMark(false);
    m_outline->setCheckMark(true);
    for (LineShape* line : {Line1, Line2, Line3, Line4}) line->setVisible(true);
    m_pict->setCheckMark(false);
    picpath.clear();
    clientArea().clearPicture();

    roomx = 15;
    roomy = 15;
    Text4->setText(QStringLiteral("3000"));
    Text5->setText(QStringLiteral("2000"));
    Text4_Change();
    Text5_Change();

    const int roomNumber = static_cast<int>(std::floor(platform().random() * 100));
    Text7->setText(QStringLiteral("Room%1").arg(roomNumber));

    // Two rows against the right edge: objects 0 and 6 rightmost.
    for (int i = 0; i < kObjectCount; ++i) {
        const int column = i % kObjectsPerRow;
        const int row = i / kObjectsPerRow;
        Picture1[i]->twips().setTop(row * kDefaultObjectHeight);
        Picture1[i]->twips().setLeft(clientWidth() - (column + 1) * kDefaultObjectWidth);
        Text1[i]->setText(QLatin1String(kDefaultObjectName));
        Text2[i]->setText(QString::number(kDefaultObjectWidth));
        Text3[i]->setText(QString::number(kDefaultObjectHeight));
        Picture1[i]->setBackgroundColour(InitialPalette[i]);
        Picture1[i]->setFillColour(InitialPalette[i]);
        Text1[i]->setBackgroundColour(InitialPalette[i]);
        Picture1[i]->setTag(QStringLiteral("B"));
        Check1[i]->setValue(1);
    }

    changed = false;
    // Also erases the grid; Grid keeps its check mark.
    clientArea().setBackgroundColour(kButtonFaceColour);
}

void Form1::Form_Load() {
    apppath = saveFolderFor(platform().programFolder());
    if (!apppath.endsWith(QLatin1Char('/'))) apppath += QLatin1Char('/');
    apppathFound_ = folderExists(apppath) ? apppath : QString();
    platform().seedFromClock();
    init();
    // The whole command line, quotes and all, names the file to load.
    if (!platform().commandLine().isEmpty()) loadfile(platform().commandLine());
    printmodeused = false;
    gridrange = 120;
}

void Form1::m_new_Click() {
    ReplacingStep step(*this);
    init();
    layoutFile_.clear();
}
