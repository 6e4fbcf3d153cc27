#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "layout/rules/defaults.h"
#include "layoutfile/filecalls.h"
#include "layoutfile/rules/savefailure.h"
#include "plan/rules/roomfit.h"
#include "recovery/recoveryfile.h"
#include "recovery/recoveryfolder.h"
#include "recovery/rules/recoveryrecord.h"

#include "toolkit/checkbox.h"
#include "toolkit/clientarea.h"
#include "toolkit/commandbutton.h"
#include "toolkit/commondialog.h"
#include "toolkit/frame.h"
#include "toolkit/lineshape.h"
#include "toolkit/menuitem.h"
#include "toolkit/optionbutton.h"
#include "toolkit/panel.h"
#include "toolkit/textfield.h"
#include "toolkit/window.h"
#include "window/keyboardcommand.h"
#include "window/layoutstep.h"
#include "window/undohistory.h"

class Platform;
class Printer;
class Prompter;
class QMenu;

// The program's one window: the plan with the twelve object panels and the
// room outline, the data panel, and the menu. The controls hold the layout;
// the handlers, named after the control and event they serve, are defined in
// the folder of the part of the program they belong to.
class Form1 : public Window {
    Q_OBJECT
public:
    static constexpr int kObjectCount = ::kObjectCount;
    static constexpr double kFrameMargin = 100;

    // Builds the window and runs its load handler; the caller shows it.
    Form1(Prompter& prompter, Printer& printer, Platform& platform);

    // Controls.
    CommonDialog CD1;
    std::array<Panel*, kObjectCount> Picture1{};
    Frame* Frame1 = nullptr;
    std::array<TextField*, kObjectCount> Text1{}, Text2{}, Text3{};
    std::array<CheckBox*, kObjectCount> Check1{};
    TextField *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr;
    OptionButton *Option1 = nullptr, *Option2 = nullptr;
    CommandButton* Command1 = nullptr;
    LineShape *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr, *Line4 = nullptr;
    QMenu* m_file = nullptr;
    MenuItem *m_new = nullptr, *m_load = nullptr, *M_save = nullptr;
    MenuItem *m_datavis = nullptr, *m_capt = nullptr, *m_outline = nullptr, *m_pict = nullptr;
    MenuItem *m_grid = nullptr, *m_snap = nullptr, *m_gridrange = nullptr;
    MenuItem *m_printmode = nullptr, *m_printout = nullptr;

    // Window-level variables.
    QString apppath;
    bool changed = false;
    bool printmodeused = false;
    double grabx = 0, graby = 0;
    int dragind = 0;
    double roomx = 0, roomy = 0;
    QString picpath;
    double gridrange = 0;

    // The layout's undo history: every user action that changes the layout
    // is one step (undohistory.h).
    UndoHistory history{*this};
    // Where the layout is kept while it is unsaved, in case the program ends
    // before it is saved (src/recovery).
    RecoveryFile recovery{recoveryFolder()};

    // Layout document and start-up (src/layout).
    void init();
    void Form_Load();
    void m_new_Click();
    void Text4_Change();
    void Text5_Change();

    // Layout edits (src/layout).
    void Text7_Change();
    void Text2_Change(int Index);
    void Text3_Change(int Index);
    void Check1_Click(int Index);
    void Picture1_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void Text1_KeyDown(int Index, int KeyCode, int Shift);
    void Command1_Click();

    // Plan drawing (src/plan).
    void ObjRefresh(int ind);
    void drawgrid();

    // Dragging and placement (src/plan).
    void Picture1_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void Picture1_DragOver(int Index, Panel* Source, double X, double Y, int State);
    void Form_DragDrop(Panel* Source, double X, double Y);
    void Picture1_DragDrop(int Index, Panel* Source, double X, double Y);
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void m_snap_Click();
    // Every placement of an object: snapped when Snap is on, then redrawn.
    void placeObject(int Index, double left, double top);
    // Where placing an object at (left, top) puts it, Snap considered.
    QPointF snappedPlacement(double left, double top) const;
    // The (left, top) a drop gives the dragged object, before snapping: on
    // the background (no target; X, Y in the client area) or on a panel (X, Y
    // in its inner area).
    QPointF dropPlacement(const Panel* target, double X, double Y) const;
    // The landing position the drag shows beside the outline.
    QString dragLabelText(const Panel* target, double X, double Y) const;

    // Keyboard commands (src/plan, src/window): one user action each.
    void keyboardCommand(const KeyboardCommand& command);
    void moveObjectByKeyboard(int Index, int dx, int dy, bool tenSteps);
    void moveRoomByKeyboard(int dx, int dy, bool tenSteps);

    // Exact placements from the keyboard (src/plan/placement.cpp).
    void pushObjectToWall(int Index, int dx, int dy);
    void centreObject(int Index, int dx, int dy);
    void turnObjectInPlace(int Index);
    void copyIntoHiddenObject(int Index);
    // The room and an object as boxes, and the grid a drop snaps to (0 with
    // Snap off).
    Box roomBox() const;
    Box objectBox(int Index) const;
    double snapGrid() const;

    // Window events (src/window).
    void Form_Resize();
    void Text1_GotFocus(int Index);
    void Text2_GotFocus(int Index);
    void Text3_GotFocus(int Index);
    void Text4_GotFocus();
    void Text5_GotFocus();

    // Layout files (src/layoutfile).
    // Writes the layout to the named file, replacing it only once the whole
    // file is safely on disk; gives what failed, and then leaves `changed`
    // and any old file as they were. The commands that save tell the user.
    std::optional<SaveFailure> savefile(const QString& savefilename);
    void M_save_Click();
    void Form_Unload(bool& Cancel);
    // Reads a layout file into the current layout; a failed step is skipped.
    void loadfile(const QString& loadfilename);
    // The same for a layout file's text; false when it is an old file the
    // user chose not to read.
    bool readLayout(const QString& text);
    // The bytes Save as would write now, or nothing when they cannot be made.
    std::optional<QByteArray> layoutFileBytes() const;
    // Writes those bytes to `fileName` through the durable replace, as Save as
    // and Save a copy do, leaving `changed` alone; gives what failed.
    std::optional<SaveFailure> writeLayoutFile(const QString& fileName);
    void m_load_Click();

    // View and output commands (src/window).
    void m_datavis_Click();
    void m_capt_Click();
    void m_outline_Click();
    void m_pict_Click();
    void m_grid_Click();
    void m_gridrange_Click();
    void m_printmode_Click();
    void m_printout_Click();

    // Output that has keys and no menu items (src/export, src/layoutfile).
    // Ctrl+E: the plan to a PDF, SVG or PNG file chosen in a save dialog.
    void exportPlanCommand();
    // Ctrl+Shift+S: a copy of the layout to a file chosen in a save dialog,
    // leaving `changed` and the undo history as they are.
    void saveCopyCommand();
    // The layout file last loaded, whose folder the copy's dialog opens in;
    // empty until one is.
    QString lastLoadedFile;

    // Recovery (src/recovery).
    // Brings the recovery file up to date with the layout, or removes it when
    // the layout is the one last saved or loaded.
    void keepRecoveryFile();
    // Offers back, one by one, the layouts that copies which ended without
    // saving left; for start-up, once the window shows.
    void offerLeftRecoveries();
    // The desktop session ends: the unsaved layout is put on disk now.
    void sessionEnding();

    Prompter& prompter() { return prompter_; }
    Printer& printer() { return printer_; }
    Platform& platform() { return platform_; }
    // The file system calls saving makes; tests put failing ones in.
    FileCalls& fileCalls() { return fileCalls_ ? *fileCalls_ : FileCalls::system(); }
    void setFileCalls(FileCalls& calls) { fileCalls_ = &calls; }

private:
    void buildPlan();
    void buildDataPanel();
    void buildMenu();
    void orderTabStops();
    // A keyboard placement: dropped there and brought to the front.
    void placeObjectByKeyboard(int Index, double left, double top);
    void connectEvents();
    // The recovery file follows the layout from the end of start-up on.
    void connectRecovery();
    // Saves to apppath + room name + ".txt", making the folder when it was
    // not there at start-up (and refusing when it was and has gone since);
    // refuses a room name that would name a file outside apppath or read
    // back as another name, and asks before storing texts the file cannot
    // hold as they are. Tells the user what failed; false when nothing was
    // saved.
    bool saveRoomFile();
    // The fields whose texts the file cannot hold as they are, each with the
    // characters concerned, for the question asked before saving.
    QStringList unstorableTexts() const;
    // Puts a recovered layout in the window: one undo step, and modified.
    void takeBackLayout(const RecoveryRecord& record);

    // The grid the drawing holds: its spacing, how far it reaches (twips),
    // and the drawing's state just after it was drawn.
    struct GridDrawn {
        double spacing, width, height;
        quint64 generation;
    };
    std::optional<GridDrawn> grid_;
    // A resize's grid: only what is new (plan/grid.cpp).
    void extendGrid();
    bool gridContinues() const;
    void rememberGrid(double width, double height, bool continues);

    Prompter& prompter_;
    Printer& printer_;
    Platform& platform_;
    FileCalls* fileCalls_ = nullptr;
    // apppath when it was there at start-up, else empty: a folder that has
    // gone since was moved or renamed, and is not made again behind the
    // user's back.
    QString apppathFound_;
    // The file the layout was last loaded from or saved to, if any.
    QString layoutFile_;
};
