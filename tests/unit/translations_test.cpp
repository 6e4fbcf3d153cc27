// Qt's own texts (the message box buttons, the file dialog) in the user's
// language, as the real dialogs show them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "toolkit/qtprompter.h"
#include "window/translations.h"

namespace {

// The texts of the buttons of the message box the prompter shows; answers it
// with its last button.
QStringList messageBoxButtons() {
    QStringList texts;
    QtPrompter prompter;
    // messageBox does not return until the box is answered, so the reading and the click are
    // queued beforehand; the timer fires in the box's own event loop, when it is the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* button : box->buttons()) texts.append(button->text());
        box->buttons().last()->click();
    });
    prompter.messageBox(QStringLiteral("保存しますか？"), MessageButtons::YesNoCancel, QString());
    // Sorted, so that lists can be compared whatever order the buttons are laid out in.
    texts.sort();
    return texts;
}

// The label beside the file name in the dialog the prompter opens, which is then cancelled. It
// stays empty if the active modal widget is not a QFileDialog, and the caller checks for that.
QString fileDialogNameLabel() {
    QString label;
    QTemporaryDir dir;
    QtPrompter prompter;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        label = dialog->labelText(QFileDialog::FileName);
        dialog->reject();
    });
    prompter.openFile(dir.path() + QStringLiteral("/*.txt"));
    return label;
}

TEST(QtTranslation, JapaneseUsersSeeJapaneseButtonsAndFileDialog) {
    // Read before the translator is installed, as the list to compare with once it is gone.
    const QStringList english = messageBoxButtons();
    ASSERT_EQ(english.size(), 3);
    std::unique_ptr<QTranslator> japanese =
        loadQtTranslation(QLocale(QLocale::Japanese, QLocale::Japan));
    ASSERT_TRUE(japanese) << "qt6-translations-l10n is not installed";
    ASSERT_TRUE(QCoreApplication::installTranslator(japanese.get()));

    const QStringList buttons = messageBoxButtons();
    ASSERT_EQ(buttons.size(), 3);
    // The words are looked for rather than compared whole, since a label may also carry a shortcut
    // such as (&Y).
    const QString all = buttons.join(u' ');
    EXPECT_TRUE(all.contains(QStringLiteral("はい"))) << qPrintable(all);
    EXPECT_TRUE(all.contains(QStringLiteral("いいえ"))) << qPrintable(all);
    EXPECT_TRUE(all.contains(QStringLiteral("キャンセル"))) << qPrintable(all);
    const QString label = fileDialogNameLabel();
    EXPECT_FALSE(label.isEmpty());
    EXPECT_TRUE(label.contains(QStringLiteral("ファイル"))) << qPrintable(label);

    japanese.reset();  // removes itself from the application
    // A new box looks its texts up again, so the buttons must be back to what they were at the
    // start.
    EXPECT_EQ(messageBoxButtons(), english);
}

TEST(QtTranslation, TheCLocaleKeepsQtsOwnTexts) {
    // Null means there is nothing to install. The German locale below shows that it comes from the
    // C locale and not from a loader that finds nothing.
    EXPECT_EQ(loadQtTranslation(QLocale::c()), nullptr);
    EXPECT_NE(loadQtTranslation(QLocale(QLocale::German, QLocale::Germany)), nullptr);
}

}  // namespace
