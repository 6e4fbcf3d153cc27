/*
 * Builds the Japanese texts shown when a layout cannot be saved or would be saved with altered
 * characters. For a failed save, saveFailedMessage hands the SaveFailure to whatFailed, which
 * picks a sentence by kind and, where a step of saving failed, ends it with the reason that
 * reasonOf finds for the errno. The other public functions fill one template each. Nothing here
 * shows a message or keeps state; callers get a plain QString.
 */
#include "layoutfile/savemessages.h"

#include <cerrno>

#include "layoutfile/layoutlimits.h"

namespace {

using Kind = SaveFailure::Kind;

// A short reason in the program's language for what the system reported.
QString reasonOf(int error) {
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
        default:
            // An errno without a case of its own still reaches the user as its number: ETXTBSY, 26
            // on Linux, reads "エラー番号 26".
            return QStringLiteral("エラー番号 %1").arg(error);
    }
}

// What failed, and why.
QString whatFailed(const SaveFailure& failure) {
    // Worked out for every kind, though the first four below leave it out: they describe the file
    // or the layout itself, and their sentences are complete without an errno.
    const QString reason = reasonOf(failure.error);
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
        case Kind::Inspect:
            return QStringLiteral("ファイルを調べられませんでした: ") + reason;
        case Kind::CreateFolder:
            return QStringLiteral("保存先のフォルダを作れませんでした: ") + reason;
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
    }
    // There is no default above, so a compiler that checks enum switches can point out a new Kind
    // without a sentence; such a value would show the bare reason.
    return reason;
}

}  // namespace

QString saveFailedMessage(const QString& fileName, const QString& saveFolder,
                          const SaveFailure& failure) {
    // A first save has no earlier file, which is why the kept case says "if there is one". When
    // the old content is lost, the text asks for a save under another name instead.
    const QString outcome = failure.oldFileKept
                                ? QStringLiteral(
                                      "画面のレイアウトはそのままです。"
                                      "前に保存したファイルがあれば、それも変わっていません。")
                                : QStringLiteral(
                                      "画面のレイアウトはそのままです。"
                                      "前に保存したファイルは元に戻せませんでした。"
                                      "別の名前で保存し直してください。");
    // One arg call with four strings replaces all the markers in a single pass, so a file name
    // such as "50%2" is shown as typed; chained calls would put the failure text into it.
    return QStringLiteral(
               "ファイル「%1」に保存できませんでした。\r\n（%2）\r\n%3\r\n"
               "レイアウトはフォルダ「%4」に保存されます。")
        .arg(fileName, whatFailed(failure), outcome, saveFolder);
}

QString saveFolderFailedMessage(const QString& saveFolder) {
    return QStringLiteral(
               "保存先のフォルダ「%1」を作れないため、保存できませんでした。\r\n"
               "画面のレイアウトはそのままです。")
        .arg(saveFolder);
}

QString roomNameRefusedMessage(const QString& roomName) {
    QString shown = roomName;
    shown.replace(QChar(0), QChar(0x2400));  // ␀, so the name shows in full
    return QStringLiteral(
               "部屋の名前「%1」には「/」「\\」または NUL 文字が含まれているため、"
               "保存できません。\r\n"
               "部屋の名前はそのままファイル名になります。"
               "名前を変えてから保存してください。")
        .arg(shown);
}

QString roomNameUnstorableMessage(const QString& roomName, const QString& characters) {
    return QStringLiteral(
               "部屋の名前「%1」の文字「%2」はファイルに保存すると別の文字として"
               "読み込まれるため、保存できません。\r\n"
               "部屋の名前はそのままファイル名になるので、"
               "次に保存するときに別のファイルになってしまいます。"
               "名前を変えてから保存してください。")
        .arg(roomName, characters);
}

QString unstorableTextsQuestion(const QStringList& fields) {
    return QStringLiteral(
               "次の欄の文字はファイルに保存できないため、"
               "「?」などの別の文字として保存されます。\r\n%1\r\n"
               "このまま保存しますか？")
        .arg(fields.join(QStringLiteral("\r\n")));
}
