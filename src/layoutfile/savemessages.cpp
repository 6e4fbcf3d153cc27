#include "layoutfile/savemessages.h"

QString saveFailedMessage(const QString& fileName, const QString& programFolder,
                          const QString& reason) {
    return QStringLiteral(
               "ファイル「%1」に保存できませんでした。\r\n（%2）\r\n"
               "画面のレイアウトはそのままです。"
               "前に保存したファイルがあれば、それも変わっていません。\r\n"
               "レイアウトはプログラムと同じフォルダ「%3」に保存されます。"
               "インストールしたプログラムのフォルダに書き込めないときは、"
               "書き込めるフォルダにプログラムを置いて実行してください。")
        .arg(fileName, reason, programFolder);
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
