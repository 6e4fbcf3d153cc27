/*
 * Puts the window together and joins its controls to their handlers. The constructor's steps
 * depend on each other: the controls are created, then put in tab order and the window sized, then
 * the signals are connected, and only after that does the load handler run, with undo history
 * watching and recovery still unconnected. From then on a control's signal leads to the Form1
 * method for it, through a lambda that adds the object's index where the control is one of an
 * array. The screen reader texts hang on the same signals, behind the handlers.
 */
#include "window/form1.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "layout/rules/messages.h"

#include "toolkit/platform.h"
#include "toolkit/startupmarks.h"
#include "window/accessiblenames.h"
#include "window/filekeys.h"
#include "window/fonts.h"
#include "window/icon.h"
#include "window/keyboardcommandkeys.h"
#include "window/placementtooltips.h"
#include "window/roomwindow.h"

// The prompter, printer and platform are kept as references, so they must outlive the window.
Form1::Form1(Prompter& prompter, Printer& printer, Platform& platform)
    : CD1(prompter), prompter_(prompter), printer_(printer), platform_(platform) {
    setWindowTitle(QString::fromLatin1(kProgramName));
    setWindowIcon(programIcon());
    buildPlan();
    markStartupPhase("plan");
    buildMenu();
    markStartupPhase("menu");
    orderTabStops();
    // Comes after buildMenu because the menu bar's height is added to the window's, and before
    // connectEvents so that this first sizing does not run Form_Resize.
    setClientSize(8055, 5385);
    connectEvents();
    nameControlsForScreenReaders(*this);
    history.watch(*this);
    // The handlers are connected by now, so a field that loading changes runs its change handler
    // just as a user's edit would.
    Form_Load();
    history.restart();
    // Stays last, so that nothing the load handler does to the layout or the window size reaches
    // keepRecoveryFile.
    connectRecovery();
}

// The plan: twelve panels and the data panel, stacked front to back as
// Picture1(11) ... Picture1(1), Frame1, Picture1(0) (later children lie in
// front), and the four walls drawn on the client area itself.
void Form1::buildPlan() {
    ClientArea* area = &clientArea();
    const auto makePanel = [&](int i) {
        Panel* panel = new Panel(area);
        panel->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        panel->setFont(japaneseFont());
        panel->twips().setGeometry(0, 0, kDefaultObjectWidth, kDefaultObjectHeight);
        Picture1[i] = panel;
    };
    makePanel(0);
    buildDataPanel();
    for (int i = 1; i < kObjectCount; ++i) makePanel(i);

    // Loops over the addresses of the member pointers, so that each new line is stored in Line1 to
    // Line4 themselves and not in a copy.
    for (LineShape** line : {&Line1, &Line2, &Line3, &Line4}) {
        *line = new LineShape(this);
        area->addLineShape(*line);
    }
}

namespace {

// After the program's own handlers, which size and redraw the panels, so that
// the texts describe the object as it has become.
void connectScreenReaderTexts(Form1& form) {
    for (int i = 0; i < Form1::kObjectCount; ++i) {
        // The index is captured by value, as the loop variable is gone when the signal comes. The
        // form is the context object of each connection, so the connection ends with it.
        const auto describe = [&form, i] { describeObjectForScreenReaders(form, i); };
        QObject::connect(form.Text1[i], &TextField::changed, &form, describe);
        QObject::connect(form.Text2[i], &TextField::changed, &form, describe);
        QObject::connect(form.Text3[i], &TextField::changed, &form, describe);
        QObject::connect(form.Check1[i], &QCheckBox::stateChanged, &form, describe);
        QObject::connect(form.Picture1[i], &Panel::tagChanged, &form, describe);
    }
    // The left and top walls follow the room's corner, however it moved.
    const auto describeRoom = [&form] { describeRoomForScreenReaders(form); };
    for (TextField* field : {form.Text7, form.Text4, form.Text5})
        QObject::connect(field, &TextField::changed, &form, describeRoom);
    for (LineShape* wall : {form.Line3, form.Line4})
        QObject::connect(wall, &LineShape::changed, &form, describeRoom);
    followPanelsForScreenReaders(form);
}

}  // namespace

// To be called once, after all controls and menu items exist: a second call would connect
// everything again and run each handler twice per signal.
void Form1::connectEvents() {
    connect(this, &Window::resized, this, &Form1::Form_Resize);
    connect(Text4, &TextField::changed, this, &Form1::Text4_Change);
    connect(Text5, &TextField::changed, this, &Form1::Text5_Change);
    connect(Text4, &TextField::gotFocus, this, &Form1::Text4_GotFocus);
    connect(Text5, &TextField::gotFocus, this, &Form1::Text5_GotFocus);
    connect(Text7, &TextField::changed, this, &Form1::Text7_Change);
    for (int i = 0; i < kObjectCount; ++i) {
        connect(Text1[i], &TextField::gotFocus, this, [this, i] { Text1_GotFocus(i); });
        connect(Text2[i], &TextField::gotFocus, this, [this, i] { Text2_GotFocus(i); });
        connect(Text3[i], &TextField::gotFocus, this, [this, i] { Text3_GotFocus(i); });
        connect(Text1[i], &TextField::keyDown, this,
                [this, i](int keyCode, int shift) { Text1_KeyDown(i, keyCode, shift); });
        connect(Text2[i], &TextField::changed, this, [this, i] { Text2_Change(i); });
        connect(Text3[i], &TextField::changed, this, [this, i] { Text3_Change(i); });
        // Despite the handler's name, stateChanged comes with every change of the box's state,
        // whether by a click or by the program.
        connect(Check1[i], &QCheckBox::stateChanged, this, [this, i] { Check1_Click(i); });
        connect(Picture1[i], &Panel::mouseDown, this,
                [this, i](int button, int shift, double x, double y) {
                    Picture1_MouseDown(i, button, shift, x, y);
                });
    }
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(m_new, &MenuItem::clicked, this, &Form1::m_new_Click);

    for (int i = 0; i < kObjectCount; ++i) {
        Panel* panel = Picture1[i];
        connect(panel, &Panel::mouseMove, this,
                [this, i](int b, int s, double x, double y) { Picture1_MouseMove(i, b, s, x, y); });
        connect(panel, &Panel::dragOver, this,
                [this, i](Panel* source, double x, double y, int state) {
                    Picture1_DragOver(i, source, x, y, state);
                });
        connect(panel, &Panel::dragDrop, this, [this, i](Panel* source, double x, double y) {
            Picture1_DragDrop(i, source, x, y);
        });
    }
    // A drop on the background arrives here with client area coordinates, while one on a panel
    // arrives through the connection above with that panel's own; dropPlacement tells the two
    // apart by its target.
    connect(&clientArea(), &ClientArea::dragDrop, this, &Form1::Form_DragDrop);
    clientArea().setDragLabelText(
        [this](Panel* target, QPointF at) { return dragLabelText(target, at.x(), at.y()); });
    connect(&clientArea(), &ClientArea::mouseDown, this, &Form1::Form_MouseDown);
    connect(m_snap, &MenuItem::clicked, this, &Form1::m_snap_Click);
    connect(m_load, &MenuItem::clicked, this, &Form1::m_load_Click);
    connect(M_save, &MenuItem::clicked, this, &Form1::M_save_Click);
    // A window that closes has had its layout decided on: saved, or not
    // wanted (No), so nothing is left to recover.
    connect(this, &Window::closing, this, [this](bool* cancel) {
        // The flag belongs to Window::closeEvent, which reads it as soon as the signal returns, so
        // this connection must stay a direct one. Form_Unload may set it through the reference;
        // the recovery file is then kept, since the window stays open with its layout.
        Form_Unload(*cancel);
        if (!*cancel) recovery.remove();
    });
    connect(m_datavis, &MenuItem::clicked, this, &Form1::m_datavis_Click);
    connect(m_capt, &MenuItem::clicked, this, &Form1::m_capt_Click);
    connect(m_outline, &MenuItem::clicked, this, &Form1::m_outline_Click);
    connect(m_pict, &MenuItem::clicked, this, &Form1::m_pict_Click);
    connect(m_grid, &MenuItem::clicked, this, &Form1::m_grid_Click);
    connect(m_gridrange, &MenuItem::clicked, this, &Form1::m_gridrange_Click);
    connect(m_printmode, &MenuItem::clicked, this, &Form1::m_printmode_Click);
    connect(m_printout, &MenuItem::clicked, this, &Form1::m_printout_Click);
    (new KeyboardCommandKeys(*this))->watchDataPanel();
    // Made after buildPlan because it looks up the window's line edits once, in its constructor.
    new FileKeys(*this);
    // Qt runs a signal's slots in the order they were connected. For Text2, Text2_Change therefore
    // runs first and the description is made from its result; moving this call above those
    // connections would describe the object as it was before the change.
    connectScreenReaderTexts(*this);
    showPlacementToolTips(*this);
    offerRoomWindow(*this);
}

void Form1::connectRecovery() {
    connect(&history, &UndoHistory::settled, this, &Form1::keepRecoveryFile);
    // Line 2 of the layout holds the window's size.
    connect(this, &Window::resized, this, [this] {
        // A resize alone does not start a recovery file; it only brings one that is already there
        // up to date, so a layout with nothing to recover stays without one.
        if (recovery.exists()) keepRecoveryFile();
    });
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { sessionEnding(); });
}
