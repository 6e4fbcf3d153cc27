#include <cstdint>
#include <limits>

#include "layout/rules/messages.h"
#include "layoutfile/interruptedsave.h"
#include "layoutfile/rules/cp932.h"
#include "layoutfile/rules/holders.h"
#include "layoutfile/rules/layoutlimits.h"
#include "toolkit/pathbytes.h"
#include "toolkit/prompter.h"
#include "toolkit/regularfile.h"
#include "toolkit/shiftstate.h"
#include "window/form1.h"
#include "window/replacingstep.h"

namespace {

using enum Holders::Name;

struct LayoutText {
    QString text;
    // The file goes on past the bytes read.
    bool cut = false;
};

// The file's text, or nothing when it cannot be opened. Only regular files are
// read: a device or a pipe named on the command line could block or never end.
// A file longer than any layout is read up to that length, and says so.
std::optional<LayoutText> readLayoutText(const QString& fileName) {
    std::optional<QByteArray> bytes = readRegularFile(fileName, kLargestLayoutFile + 1);
    if (!bytes) return std::nullopt;
    const bool cut = bytes->size() > kLargestLayoutFile;
    if (cut) bytes->truncate(kLargestLayoutFile);
    std::optional<QString> text = fromCp932(*bytes);
    if (!text) return std::nullopt;
    return LayoutText{std::move(*text), cut};
}

// The secondary button with Shift on an object's panel switches its shape.
void toggleShape(Form1& form, int i) {
    form.Picture1_MouseDown(i, kSecondaryButton, kShiftMask, 0, 0);
}

// A conditional test that cannot be made (a text where a truth value belongs)
// carries out its action, as a failed test always has in these files.
bool holdsTruth(const Item& item, bool truth) {
    return equalsTruth(item, truth).value_or(true);
}

// Each assignment below is a step of its own: one that fails (the file ran
// out, a value a field cannot take) is skipped, and the next one runs.

void setColourFrom(Form1& form, int i, const Item& item) {
    const std::optional<double> value = wholeNumberOf(item);
    // A colour is a signed 32-bit value; anything else does not fit.
    using Limits = std::numeric_limits<std::int32_t>;
    if (!value || *value < Limits::min() || *value > Limits::max()) return;
    const auto colour = static_cast<ColourValue>(static_cast<std::int32_t>(*value));
    form.Text1[i]->setBackgroundColour(colour);
    form.Picture1[i]->setBackgroundColour(colour);
    form.Picture1[i]->setFillColour(colour);
}

// Left and top are two steps, taken in one move of the panel: an item that
// is no number leaves its coordinate as it was (items' numbers are finite).
void setPositionFrom(Form1& form, int i, const Item& left, const Item& top) {
    TwipsGeometry& panel = form.Picture1[i]->twips();
    panel.move(numberOf(left).value_or(panel.left()), numberOf(top).value_or(panel.top()));
}

void setVisibilityFrom(Form1& form, int i, const Item& item) {
    if (const auto v = wholeNumberOf(item); v && *v >= 0 && *v <= 2) {
        form.Check1[i]->setValue(static_cast<int>(*v));
    }
}

// Refused while the window is maximized or minimized, which stays so. Width
// and height are two steps, taken in one resize: an item that is no number
// leaves its side as it was.
void setWindowSizeFrom(Form1& form, const Item& width, const Item& height) {
    const auto usable = [](const Item& item) -> std::optional<double> {
        const std::optional<double> v = numberOf(item);
        if (v && *v > 0) return v;  // items' numbers are finite
        return std::nullopt;
    };
    const std::optional<double> w = usable(width), h = usable(height);
    if (w || h) form.setOuterSize(w.value_or(form.outerWidth()), h.value_or(form.outerHeight()));
}

void loadCurrentFile(Form1& form, Holders& h) {
    h.read({C, D});
    setWindowSizeFrom(form, h[C], h[D]);

    h.read({A, E, F, B, C});
    form.Text7->setText(textOf(h[A]));
    form.Text4->setText(textOf(h[B]));
    form.Text5->setText(textOf(h[C]));
    if (const auto v = numberOf(h[E])) form.roomx = *v;
    if (const auto v = numberOf(h[F])) form.roomy = *v;
    form.Text4_Change();
    form.Text5_Change();

    for (int i = 0; i < Form1::kObjectCount; ++i) {
        h.read({A, B, C, D, E, F, G, H});
        form.Text1[i]->setText(textOf(h[A]));
        setPositionFrom(form, i, h[B], h[C]);
        form.Text2[i]->setText(textOf(h[D]));
        form.Text3[i]->setText(textOf(h[E]));
        setVisibilityFrom(form, i, h[F]);
        setColourFrom(form, i, h[H]);
        // init left every marker at "B", so the toggle gives an ellipse.
        if (textOf(h[G]) == u"C") toggleShape(form, i);
    }

    h.read({A, B, C, D, E});
    // The marks toggle from the defaults init has just set.
    if (holdsTruth(h[A], false)) form.m_datavis_Click();
    if (holdsTruth(h[B], true)) form.m_capt_Click();
    if (holdsTruth(h[C], false)) form.m_outline_Click();
    if (holdsTruth(h[D], true)) {
        form.m_pict->setCheckMark(true);
        const QString path = textOf(h[E]);
        if (path.isEmpty()) {
            form.m_pict_Click();  // checked now, so this turns the picture off
        } else {
            form.picpath = path;
            form.clientArea().loadPicture(path);  // a missing picture leaves none shown
        }
    }
    form.changed = false;
}

// False when the user chose not to read it.
bool loadOldFile(Form1& form, Holders& h) {
    if (form.prompter().messageBox(oldFileQuestion(), MessageButtons::YesNo) != kAnswerYes)
        return false;

    form.Text7->setText(textOf(h[A]));
    h.read({A, B});
    setWindowSizeFrom(form, h[A], h[B]);
    h.read({A, B});
    form.Text4->setText(textOf(h[A]));
    form.Text5->setText(textOf(h[B]));
    h.read({A});  // not used

    for (int i = 0; i < Form1::kObjectCount; ++i) {
        h.read({A, B, C, D, E, F});
        setPositionFrom(form, i, h[A], h[B]);
        form.Text1[i]->setText(textOf(h[C]));
        form.Text2[i]->setText(textOf(h[D]));
        form.Text3[i]->setText(textOf(h[E]));
        setColourFrom(form, i, h[F]);
        // Ellipses were marked by their names then, and keep the mark.
        if (textOf(h[C]).endsWith(QStringLiteral("(○)"))) toggleShape(form, i);
    }

    for (int i = 0; i < Form1::kObjectCount; ++i) {
        h.read({A});
        if (holdsTruth(h[A], true)) h.setNumber(A, 1);
        if (holdsTruth(h[A], false)) h.setNumber(A, 0);
        setVisibilityFrom(form, i, h[A]);
    }
    form.changed = false;
    return true;
}

}  // namespace

// Reads a layout file into the current layout, which the caller has reset.
// A file that cannot be opened changes nothing and is not reported; one that
// was read only in part is, once its layout shows, as the rest is missing.
void Form1::loadfile(const QString& loadfilename) {
    const std::optional<LayoutText> file = [&] {
        // Read whole: repaired from a save killed while it wrote into the
        // file, and locked against one writing into it now.
        const RepairedLayout repaired(fileCalls(), pathBytes(loadfilename));
        return readLayoutText(loadfilename);
    }();
    layoutFile_ = file ? loadfilename : QString();
    if (!file) return;
    const bool read = readLayout(file->text);
    if (read) lastLoadedFile = loadfilename;
    if (read && file->cut)
        prompter().messageBox(partlyReadMessage(loadfilename, kLargestLayoutFile),
                              MessageButtons::Ok);
}

bool Form1::readLayout(const QString& text) {
    ItemReader reader(text);
    Holders h(reader);
    h.read({A});
    if (h[A].kind == ItemKind::Text && h[A].text == u"2.0") {
        loadCurrentFile(*this, h);
        return true;
    }
    return loadOldFile(*this, h);
}

void Form1::m_load_Click() {
    const std::optional<QString> chosen = CD1.openFrom(apppath + QStringLiteral("*.txt"));
    if (!chosen) return;
    ReplacingStep step(*this);
    init();
    loadfile(*chosen);
}
