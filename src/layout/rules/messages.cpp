/*
 * Builds the Japanese texts of the message boxes and the translatable names that a screen reader
 * speaks, and keeps no state of its own. A failed save, export or copy takes two steps:
 * whatFailed() picks a sentence by the failure's kind, and reasonOf() puts the errno value into
 * words where that kind needs it. The screen reader's names pass through screenReaderText(), which
 * looks up a translation at the time of the call, while the Japanese texts are used as written.
 * Objects are numbered from 0 in the arguments and from 1 in the texts.
 */
#include "layout/rules/messages.h"

#include <QCoreApplication>
#include <QLocale>
#include <cerrno>

#include "layoutfile/rules/layoutlimits.h"

namespace {

using Kind = SaveFailure::Kind;

// A short reason in the program's language for what the system reported.
QString reasonOf(int error) {
    // On Linux ENOTSUP has the same value as EOPNOTSUPP, and EWOULDBLOCK the same as EAGAIN, so
    // adding either as a further case would be a duplicate and not compile. A value with no case,
    // 0 included, gets the "unknown cause" text.
    switch (error) {
        case ENOSPC:
            return QStringLiteral("ディスクに空きがありません");
        case EDQUOT:
            return QStringLiteral("ディスクの使用量が上限に達しています");
        case EACCES:
        case EPERM:
            return QStringLiteral("書き込む権限がありません");
        case EROFS:
            return QStringLiteral("読み取り専用のファイルシステムです");
        case EIO:
            return QStringLiteral("ディスクの読み書きでエラーが起きました");
        case ENAMETOOLONG:
            return QStringLiteral("ファイル名が長すぎます");
        case ENOENT:
            return QStringLiteral("フォルダがありません");
        case ENOTDIR:
            return QStringLiteral("途中にフォルダでないものがあります");
        case EISDIR:
            return QStringLiteral("同じ名前のフォルダがあります");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("開いているファイルが多すぎます");
        case EXDEV:
            return QStringLiteral("別のファイルシステムにまたがって置き換えることはできません");
        case ENOSYS:
        case EOPNOTSUPP:
            return QStringLiteral("このファイルシステムはこの操作に対応していません");
        case EINVAL:
        case EILSEQ:
            return QStringLiteral("ファイルシステムがこの名前を受け付けません");
        case ELOOP:
            return QStringLiteral("シンボリックリンクがたどれません（多すぎるか、循環しています）");
        case EFBIG:
            return QStringLiteral("ファイルが大きすぎます");
        case ENOMEM:
            return QStringLiteral("メモリが足りません");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("ファイルがほかのプログラムで使われています");
        case ESTALE:
        case ENOTCONN:
            return QStringLiteral("ネットワーク上のファイルシステムとの接続が切れました");
        case EAGAIN:
        case EINTR:
            return QStringLiteral("システムが一時的に処理を受け付けませんでした");
        default:
            return QStringLiteral("システムが原因不明のエラーを報告しました");
    }
}

// What failed, and why.
QString whatFailed(const SaveFailure& failure) {
    // Worked out before the switch, although the refusals below ignore it: for them the kind alone
    // says everything, and the error need not hold a meaningful errno value.
    QString reason = reasonOf(failure.error);
    // There is no default label, so a compiler that checks switches over enums can point out a
    // kind that was added without a text here.
    switch (failure.kind) {
        case Kind::NotRegularFile:
            return QStringLiteral(
                "通常のファイルではない（フォルダ、パイプ、デバイスなど）ため、"
                "置き換えません");
        case Kind::ReadOnlyFile:
            return QStringLiteral("書き込みが許されていないファイルのため、置き換えません");
        case Kind::DanglingLink:
            return QStringLiteral("リンク先のファイルがありません");
        case Kind::TooLarge:
            return QStringLiteral("レイアウトが大きすぎます。読み込める大きさは %1 バイトまでです")
                .arg(kLargestLayoutFile);
        case Kind::ForeignLink:
            return QStringLiteral(
                       "「%1」はほかのユーザーのシンボリックリンクのため、"
                       "管理者としてはたどりません")
                .arg(failure.link);
        case Kind::NoConverter:
            return QStringLiteral(
                "このシステムには Shift_JIS（CP932）への文字コード変換がありません");
        // From here on the kind names the step that failed and the system's reason follows the
        // colon. For example, Write with ENOSPC gives "書き込めませんでした: ディスクに空きがありません".
        case Kind::Inspect:
            return QStringLiteral("ファイルを調べられませんでした: ") + reason;
        case Kind::CreateTemporary:
            return QStringLiteral("一時ファイルを作れませんでした: ") + reason;
        case Kind::Write:
            return QStringLiteral("書き込めませんでした: ") + reason;
        case Kind::KeepPermissions:
            return QStringLiteral("前のファイルの権限を引き継げませんでした: ") + reason;
        case Kind::Sync:
            return QStringLiteral("ディスクへの書き込みを確かめられませんでした: ") + reason;
        case Kind::Close:
            return QStringLiteral("ファイルを閉じられませんでした: ") + reason;
        case Kind::Replace:
            return QStringLiteral("前のファイルと置き換えられませんでした: ") + reason;
        case Kind::SyncFolder:
            return QStringLiteral("フォルダの更新をディスクに書き込めませんでした: ") + reason;
        case Kind::ReadOldFile:
            return QStringLiteral("前のファイルを読めませんでした: ") + reason;
        case Kind::KeepOldCopy:
            return QStringLiteral("前のファイルの控えを作れませんでした: ") + reason;
    }
    // Reached only when the kind matches no case above; the message then still carries the
    // system's reason.
    return reason;
}

}  // namespace

QString saveFailedMessage(const QString& fileName, const QString& saveFolder,
                          const SaveFailure& failure) {
    // The first wording speaks of an earlier file only "if there is one", so it also holds for the
    // first save under a name. The second asks for another name, because the earlier file could
    // not be put back.
    const QString outcome = failure.oldFileKept
                                ? QStringLiteral(
                                      "画面のレイアウトはそのままです。"
                                      "前に保存したファイルがあれば、それも変わっていません。")
                                : QStringLiteral(
                                      "画面のレイアウトはそのままです。"
                                      "前に保存したファイルは元に戻せませんでした。"
                                      "別の名前で保存し直してください。");
    // This sentence brings its own line break at the end, so without a copy the message has no
    // empty line in its place.
    const QString copy = failure.oldLayoutCopy.isEmpty()
                             ? QString()
                             : QStringLiteral("前のレイアウトは「%1」に残してあります。\r\n")
                                   .arg(failure.oldLayoutCopy);
    // The places are filled by number, not by position: %5, the sentence about the copy, stands
    // before %4, the folder. Passing all the texts to one arg() call matters, since a "%3" inside
    // a file name then stays as it is; chained calls would take it for a place to fill.
    return QStringLiteral(
               "ファイル「%1」に保存できませんでした。\r\n（%2）\r\n%3\r\n%5"
               "レイアウトはフォルダ「%4」に保存されます。")
        .arg(fileName, whatFailed(failure), outcome, saveFolder, copy);
}

// Takes a bare errno value, not a SaveFailure, because making the folder comes before any file is
// written; reasonOf() is therefore used without whatFailed().
QString saveFolderFailedMessage(const QString& saveFolder, int error) {
    return QStringLiteral(
               "保存先のフォルダ「%1」を作れないため、保存できませんでした。\r\n"
               "（%2）\r\n"
               "画面のレイアウトはそのままです。")
        .arg(saveFolder, reasonOf(error));
}

QString saveFolderGoneMessage(const QString& saveFolder) {
    return QStringLiteral(
               "保存先のフォルダ「%1」が見つからないため、保存できませんでした。\r\n"
               "起動したあとで移動されたか、名前が変わったようです。"
               "フォルダを元に戻してから保存してください。\r\n"
               "画面のレイアウトはそのままです。")
        .arg(saveFolder);
}

QString roomNameRefusedMessage(const QString& roomName) {
    // Works on a copy, since the replaced character is only for display: a name of A, NUL, B shows
    // as "A␀B".
    QString shown = roomName;
    shown.replace(QChar(0), QChar(0x2400));  // ␀, so the name shows in full
    return QStringLiteral(
               "部屋の名前「%1」には「/」「\\」または NUL 文字が含まれているため、"
               "保存できません。\r\n"
               "部屋の名前はそのままファイル名になります。"
               "名前を変えてから保存してください。")
        .arg(shown);
}

// Both texts go in with one arg() call, so a room named "A%2" is shown under that name and does
// not have the characters inserted into it.
QString roomNameUnstorableMessage(const QString& roomName, const QString& characters) {
    return QStringLiteral(
               "部屋の名前「%1」の文字「%2」はファイルに保存すると別の文字として"
               "読み込まれるため、保存できません。\r\n"
               "部屋の名前はそのままファイル名になるので、"
               "次に保存するときに別のファイルになってしまいます。"
               "名前を変えてから保存してください。")
        .arg(roomName, characters);
}

// Each entry gets a line of its own. An empty list would still produce the question, with a blank
// line where the fields belong, so ask only when there is at least one entry.
QString unstorableTextsQuestion(const QStringList& fields) {
    return QStringLiteral(
               "次の欄の文字はファイルに保存できないため、"
               "「?」などの別の文字として保存されます。\r\n%1\r\n"
               "このまま保存しますか？")
        .arg(fields.join(QStringLiteral("\r\n")));
}

QString oldFileQuestion() {
    return QStringLiteral(
        "古いファイル形式か、違うファイルです。2.0で保存すると1.1では読み込めなくなります。\r\n"
        "念のために部屋の名前（ファイル名）を変更することを推奨します。\r\n"
        "読み込みますか？");
}

QString printModeSaveQuestion() {
    return QStringLiteral(
        "Printmodeが実行されました。\r\n設定等が変わったまま保存される可能性があります。\r\n"
        "保存しますか？");
}

// The time is converted to the user's zone first: 15:30 UTC shows as 00:30 of the next day at
// UTC+9. The C locale keeps the digits and the layout the same on every system. In the pattern MM
// is the month and mm the minute, so their case matters.
QString recoveryQuestion(const QString& roomName, const QDateTime& time) {
    return QStringLiteral("前回保存されなかった配置「") + roomName + QStringLiteral("」（") +
           QLocale::c().toString(time.toLocalTime(), QStringLiteral("yyyy/MM/dd HH:mm")) +
           QStringLiteral("）が残っています。\r\n復元しますか？");
}

QString closeQuestion(const QString& roomName, bool afterPrintMode) {
    // The note starts with a line break, which puts it below the question; without print mode it
    // is empty and the question stays on one line.
    const QString note = afterPrintMode ? QStringLiteral(
                                              "\r\n※Printmodeが実行されました。\r\n"
                                              "設定等が変わったまま保存される可能性があります。")
                                        : QString();
    return QLatin1Char('[') + roomName + QStringLiteral("] 保存して終了しますか？") + note;
}

QString roomWidthField() {
    return QStringLiteral("部屋の幅");
}

QString roomHeightField() {
    return QStringLiteral("部屋の高さ");
}

// This and the other Japanese field names are for the list in unstorableTextsQuestion(). Object 0
// gives "オブジェクト1の名前".
QString objectNameField(int object) {
    return QStringLiteral("オブジェクト%1の名前").arg(object + 1);
}

QString objectWidthField(int object) {
    return QStringLiteral("オブジェクト%1の幅").arg(object + 1);
}

QString objectHeightField(int object) {
    return QStringLiteral("オブジェクト%1の高さ").arg(object + 1);
}

QString pictureFileField() {
    return QStringLiteral("背景画像のファイル名");
}

namespace {

// The screen reader's texts are English in the source and translated with the
// program's translations.
QString screenReaderText(const char* source) {
    // Looks the text up under the context "ScreenReader" and returns the source text when no
    // translation is found. QT_TRANSLATE_NOOP yields just its second argument and marks the text
    // for the extraction tool, so the context in each macro must match the one here or the
    // translation is not found.
    return QCoreApplication::translate("ScreenReader", source);
}

}  // namespace

QString roomNameField() {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Room name"));
}

QString roomWidthName() {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Room width"));
}

// A floor plan's second size is the room's depth, not its height.
QString roomDepthField() {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Room depth"));
}

QString factorField() {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Factor"));
}

QString multiplyOption() {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Multiply by the factor (*)"));
}

QString divideOption() {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Divide by the factor (/)"));
}

QString runButton() {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Run"));
}

QString runButtonDescription() {
    return screenReaderText(
        QT_TRANSLATE_NOOP("ScreenReader",
                          "Multiplies or divides by the factor the size of the room and the "
                          "sizes of the objects whose box is checked"));
}

// The name is used only when `named` is true: object 0 with "Desk" gives "Object 1 “Desk”", and
// without a name of its own just "Object 1". The number is made a string first because the
// two-argument arg() takes only strings.
QString objectTitle(int object, const QString& name, bool named) {
    const QString number = QString::number(object + 1);
    return named ? screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Object %1 “%2”"))
                       .arg(number, name)
                 : screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Object %1")).arg(number);
}

QString objectNameFieldName(int object) {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Object %1 name")).arg(object + 1);
}

// Expects the finished text from objectTitle(), whose name the parameter hides inside this body.
// The title goes in after the lookup, so one translation serves all objects and can put the title
// wherever its grammar needs it.
QString objectWidthName(const QString& objectTitle) {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "%1 width")).arg(objectTitle);
}

QString objectDepthName(const QString& objectTitle) {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "%1 depth")).arg(objectTitle);
}

QString objectVisibilityName(const QString& objectTitle) {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Show %1")).arg(objectTitle);
}

QString objectPanelName(const QString& objectTitle, bool ellipse, const QString& left,
                        const QString& top, const QString& width, const QString& depth) {
    // The shape is translated by itself and then inserted, so the sentence needs one translation,
    // not one for each shape.
    const QString shape = ellipse ? screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "ellipse"))
                                  : screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "box"));
    // Position and size arrive as finished texts and are inserted unchanged. A box might read
    // "Object 1, box, left 15, top 15, width 615, depth 375".
    return screenReaderText(
               QT_TRANSLATE_NOOP("ScreenReader", "%1, %2, left %3, top %4, width %5, depth %6"))
        .arg(objectTitle, shape, left, top, width, depth);
}

QString roomDescription(const QString& name, const QString& left, const QString& top,
                        const QString& width, const QString& depth) {
    // As in objectPanelName(), one arg() call fills every place, so a percent sign in the room's
    // name cannot draw in one of the numbers.
    return screenReaderText(
               QT_TRANSLATE_NOOP("ScreenReader", "Room “%1”, left %2, top %3, width %4, depth %5"))
        .arg(name, left, top, width, depth);
}

QString rotateAction() {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Rotate"));
}

QString toggleShapeAction() {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Switch between box and ellipse"));
}

QString toggleVisibilityAction() {
    return screenReaderText(QT_TRANSLATE_NOOP("ScreenReader", "Show or hide"));
}

QString sizeCopyQuestion(int from, const QString& fromWidth, const QString& fromHeight, int to,
                         const QString& toWidth, const QString& toHeight) {
    // Joined with + because the sizes are texts shown just as given. With from 0 (615, 375) and to
    // 2 (700, 400) it reads "1(615,375)を3(700,400)にコピーしますか？". The chain has to begin with a
    // QString, or the first + would add plain character values.
    return QString::number(from + 1) + u'(' + fromWidth + u',' + fromHeight +
           QStringLiteral(")を") + QString::number(to + 1) + u'(' + toWidth + u',' + toHeight +
           QStringLiteral(")にコピーしますか？");
}

QString gridSpacingPrompt() {
    // The 120 in the text repeats the starting value that Form_Load() gives gridrange; change the
    // two together.
    return QStringLiteral(
        "どのくらいの間隔でグリッドを表示しますか？（スナップもこれに準じます）。初期値は120。");
}

QString pictureUnreadableMessage(const QString& fileName) {
    return QStringLiteral("「%1」は画像として読み込めないため、背景に使えませんでした。")
        .arg(fileName);
}

QString printModeQuestion(bool changed) {
    // Tells the user whether cancelling to save first is worthwhile, since print mode alters the
    // layout's own settings. The status is a full sentence that completes the words "ちなみにこのファイルは"
    // in front of it.
    const QString status =
        changed ? QStringLiteral("変更されています（保存する必要があるかもしれません）。")
                : QStringLiteral("変更されていません（保存する必要はありません）。");
    return QStringLiteral(
               "印刷用に色抜きをします。\r\n"
               "設定そのものを変更してしまうので、これ以降は保存をしないことを推奨します。\r\n"
               "また、現在保存されていない場合は、一度キャンセルし、ファイルを保存してください。\r"
               "\n"
               "ちなみにこのファイルは") +
           status + QStringLiteral("\r\n色抜きを実行しますか？");
}

QString printModeTitle() {
    return QStringLiteral("注意！");
}

QString printQuestion() {
    return QStringLiteral("印刷しますか？（印刷の設定はコントロールパネルで行っておいてください）");
}

QString printFailedMessage() {
    return QStringLiteral("印刷できませんでした。");
}

QString noDefaultPrinterMessage() {
    return QStringLiteral(
        "既定のプリンターが見つからないため、印刷できませんでした。"
        "\r\nプリンターを追加し、既定のプリンターに設定してください。");
}

QString printFolderFailedMessage() {
    return QStringLiteral("印刷用の一時フォルダーを作れないため、印刷できませんでした。");
}

QString pageNotStartedMessage() {
    return QStringLiteral("印刷用のページを作れないため、印刷できませんでした。");
}

QString pageNotFinishedMessage() {
    return QStringLiteral("印刷用のページを書き終えられないため、印刷できませんでした。");
}

QString printerRefusedMessage(const QString& printerName, const QString& reason) {
    return QStringLiteral(
               "プリンター「%1」が印刷を受け付けなかったため、印刷できませんでした。\r\n%2")
        .arg(printerName, reason);
}

QString partlyReadMessage(const QString& fileName, qint64 bytesRead) {
    return QStringLiteral(
               "「%1」は大きすぎるため、先頭の %2 バイトまでしか読み込んでいません。"
               "\r\nそれより後の内容は読み込まれていません。")
        .arg(fileName)
        .arg(bytesRead);
}

// The three formats are spelled out in the text, so a change to the formats the export accepts has
// to be made here as well.
QString exportTypeUnknownMessage(const QString& fileName) {
    return QStringLiteral(
               "「%1」には書き出せません。\r\n"
               "書き出せる形式は PDF（.pdf）、SVG（.svg）、PNG（.png）です。")
        .arg(fileName);
}

namespace {

// Whether the file that was there before is still as it was.
QString oldFileOutcome(const SaveFailure& failure) {
    // A copy is mentioned only when the old file was lost, unlike in saveFailedMessage(), which
    // names a copy whenever there is one. The line break also stands in front here, because this
    // text ends the message.
    if (failure.oldFileKept) return QStringLiteral("前からあったファイルは変わっていません。");
    const QString copy = failure.oldLayoutCopy.isEmpty()
                             ? QString()
                             : QStringLiteral("\r\n前のファイルは「%1」に残してあります。")
                                   .arg(failure.oldLayoutCopy);
    return QStringLiteral("前からあったファイルは元に戻せませんでした。") + copy;
}

}  // namespace

// Does not mention the layout on the screen, as copyFailedMessage() does; otherwise both are built
// from the same two helpers.
QString exportFailedMessage(const QString& fileName, const SaveFailure& failure) {
    return QStringLiteral("ファイル「%1」に書き出せませんでした。\r\n（%2）\r\n%3")
        .arg(fileName, whatFailed(failure), oldFileOutcome(failure));
}

QString copyFailedMessage(const QString& fileName, const SaveFailure& failure) {
    return QStringLiteral(
               "ファイル「%1」にコピーを保存できませんでした。\r\n（%2）\r\n"
               "画面のレイアウトはそのままです。%3")
        .arg(fileName, whatFailed(failure), oldFileOutcome(failure));
}

// The Japanese name for the list in unstorableTextsQuestion(); roomNameField() is the translated
// one that the screen reader speaks.
QString roomNameFileField() {
    return QStringLiteral("部屋の名前");
}
