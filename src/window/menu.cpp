/*
 * Builds the window's single menu, its entries in the order of the calls below, and sets the marks
 * that are on at the start.
 */
#include <QMenu>
#include <QMenuBar>

#include "window/form1.h"

// One menu, "Menu", with no shortcut keys and no access-key letters.
void Form1::buildMenu() {
    m_file = menuBar()->addMenu(QStringLiteral("Menu"));
    // The field comes in by reference, so each call fills the form's own pointer. Name and caption
    // are separate: handlers and tests can find an entry by its name while the caption is what the
    // user reads.
    const auto item = [this](MenuItem*& field, const char* name, const char* caption) {
        field = new MenuItem(QString::fromUtf8(caption), this);
        field->setObjectName(QString::fromLatin1(name));
        m_file->addAction(field);
    };
    item(m_new, "m_new", "New");
    item(m_load, "m_load", "Load");
    item(M_save, "M_save", "Save as");
    m_file->addSeparator()->setObjectName(QStringLiteral("dummy"));
    item(m_datavis, "m_datavis", "Data Visible");
    item(m_capt, "m_capt", "Caption Visible");
    item(m_outline, "m_outline", "Used OutLine");
    item(m_pict, "m_pict", "Used Picture");
    m_file->addSeparator()->setObjectName(QStringLiteral("dummy3"));
    item(m_grid, "m_grid", "Grid");
    item(m_snap, "m_snap", "Snap");
    item(m_gridrange, "m_gridrange", "Gridrange");
    m_file->addSeparator()->setObjectName(QStringLiteral("dummy2"));
    item(m_printmode, "m_printmode", "Printmode");
    item(m_printout, "m_printout", "Printout");
    // The starting marks agree with LayoutSnapshot's defaults: datavis and outline on, capt and
    // pict off.
    m_datavis->setCheckMark(true);
    m_outline->setCheckMark(true);
}
