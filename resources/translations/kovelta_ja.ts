<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CommandLine</name>
    <message>
        <source>This program saves them in %1
</source>
        <translation>このプログラムの保存先: %1
</translation>
    </message>
    <message>
        <source>%1 %2
</source>
        <translation>%1 バージョン %2
</translation>
    </message>
    <message>
        <source>unset</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>kovelta: Kovelta needs a graphical desktop (X11 or Wayland) and could not reach one (DISPLAY=%1, WAYLAND_DISPLAY=%2)
</source>
        <translation>kovelta: Kovelta にはグラフィカルなデスクトップ（X11 または Wayland）が必要ですが、接続できませんでした（DISPLAY=%1、WAYLAND_DISPLAY=%2）
</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is not a regular file, and is never replaced</source>
        <translation>通常のファイルではないため、置き換えません</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>書き込みが許されていないファイルです</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>リンク先のないシンボリックリンクです</translation>
    </message>
    <message>
        <source>it is another user&apos;s symbolic link, which root does not follow</source>
        <translation>ほかのユーザーのシンボリックリンクのため、管理者としてはたどりません</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>ファイルに書き込めませんでした</translation>
    </message>
    <message>
        <source>cannot export to %1: use a name ending in .pdf, .svg or .png</source>
        <translation>%1 には書き出せません: 名前の終わりを .pdf、.svg、.png のどれかにしてください</translation>
    </message>
    <message>
        <source>cannot read the layout %1: %2</source>
        <translation>レイアウト %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>--scale needs a whole number from 1 to %1</source>
        <translation>--scale には 1 から %1 までの整数を指定してください</translation>
    </message>
    <message>
        <source>usage: kovelta --export OUT [--scale N] LAYOUT</source>
        <translation>使い方: kovelta --export 出力 [--scale N] レイアウト</translation>
    </message>
    <message>
        <source>Usage: kovelta [FILE]
       kovelta --export OUT [--scale N] LAYOUT
Plans how furniture is arranged in a room.

FILE is a layout file to open at start-up. The whole command line is its
path, blanks and quotes included, so a path with blanks needs no quotes.

  --help     print this text and exit
  --version  print the version and exit
(each only when given alone and no file of that name exists)
  --export OUT [--scale N] LAYOUT
             write the plan of LAYOUT to OUT, a .pdf, .svg or .png file,
             with no window; N (1 to 8, default 1) multiplies a PNG&apos;s
             pixels. Exit status 2: a wrong command line, 3: LAYOUT
             cannot be read, 4: OUT cannot be written

Keys in an object&apos;s name, width or height field:
  Alt+arrow        move the object by a pixel (15 twips), or with Snap on
                   to the next grid position
  Alt+Shift+arrow  move it ten times as far (also Alt+J, L, I, K:
                   left, right, up, down)
  Alt+Home, Alt+End, Alt+Page Up, Alt+Page Down
                   put it against the left, right, top or bottom wall
  Alt+C, Alt+M     centre it between the left and right walls, or the
                   top and bottom ones
  Alt+T            turn it about its centre (swap its width and depth)
  Alt+D            copy it into the first hidden object, beside it
  Alt+R            rotate it (swap its width and height)
  Alt+E            switch it between box and ellipse
  Alt+V            hide it, or show it again
Keys in the room&apos;s name, width or depth field:
  Alt+arrow        move the room&apos;s corner (with Shift, or Alt+J, L, I, K:
                   ten times as far)
Keys anywhere in the window, the fields included:
  Ctrl+Z           undo the last change to the layout
  Ctrl+Shift+Z     redo it (Ctrl+Y too)
  Ctrl+E           export the plan to scale as PDF, SVG or PNG
  Ctrl+Shift+S     save a copy of the layout anywhere
  F4               list every object, its place and the walls
New and Load can be undone too.

Until it is saved, a changed layout is also kept in a recovery file in
$XDG_STATE_HOME/kovelta (~/.local/state/kovelta). If the program ends
without saving it (a crash, a kill, a logout), the next start asks whether
to restore it, naming the room and when it was last changed: Yes puts it
back in the window, unsaved; No deletes it.

Layouts are saved in the program&apos;s folder when you can write to it,
otherwise in the documents folder (xdg-user-dir DOCUMENTS)/Kovelta.
</source>
        <translation>使い方: kovelta [ファイル]
       kovelta --export 出力 [--scale N] レイアウト
部屋の家具の配置を計画します。

ファイルは起動時に開くレイアウトファイルです。コマンドライン全体がそのパスに
なるので（空白や引用符も含む）、空白のあるパスも引用符で囲む必要はありません。

  --help     この説明を表示して終了します
  --version  バージョンを表示して終了します
（どちらも、それだけが指定され、その名前のファイルがないときに限ります）
  --export 出力 [--scale N] レイアウト
             レイアウトの図面を、ウィンドウを開かずに出力（.pdf、.svg、.png の
             ファイル）に書き出します。N（1～8、既定は 1）は PNG のピクセルを
             何倍にするかです。終了ステータス 2: コマンドラインの誤り、
             3: レイアウトを読み込めない、4: 出力に書き込めない

オブジェクトの名前、幅、奥行きの欄でのキー:
  Alt+矢印         オブジェクトを 1 ピクセル（15 twip）動かします。Snap が
                   オンのときは、次のグリッドの位置に動かします
  Alt+Shift+矢印   その 10 倍動かします（Alt+J、L、I、K でも:
                   左、右、上、下）
  Alt+Home、Alt+End、Alt+Page Up、Alt+Page Down
                   左、右、上、下の壁に付けます
  Alt+C、Alt+M     左右の壁の中央、または上下の壁の中央に置きます
  Alt+T            中心を軸に回します（幅と奥行きを入れ替えます）
  Alt+D            最初の非表示のオブジェクトに、隣へ複製します
  Alt+R            回転します（幅と奥行きを入れ替えます）
  Alt+E            四角と楕円を切り替えます
  Alt+V            非表示にします。もう一度押すと表示します
部屋の名前、幅、奥行きの欄でのキー:
  Alt+矢印         部屋の角を動かします（Shift と一緒か Alt+J、L、I、K なら
                   10 倍）
ウィンドウのどこでも（欄の中でも）使えるキー:
  Ctrl+Z           レイアウトへの最後の変更を元に戻します
  Ctrl+Shift+Z     元に戻した変更をやり直します（Ctrl+Y でも同じ）
  Ctrl+E           図面を縮尺どおりに PDF、SVG、PNG に書き出します
  Ctrl+Shift+S     レイアウトのコピーを好きな場所に保存します
  F4               すべてのオブジェクトと位置、壁までの距離を一覧にします
New と Load も元に戻せます。

変更したレイアウトは、保存するまで $XDG_STATE_HOME/kovelta
（~/.local/state/kovelta）の復元用ファイルにも残されます。保存しないまま
プログラムが終わったとき（クラッシュ、kill、ログアウト）は、次の起動時に、
部屋の名前と最後に変更した日時を示して、復元するかどうかを尋ねます。
「はい」でウィンドウに未保存のまま戻し、「いいえ」で削除します。

レイアウトは、プログラムのフォルダーに書き込めるときはそこに、書き込めない
ときは文書フォルダー（xdg-user-dir DOCUMENTS）/Kovelta に保存されます。
</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Scale 1 : 1 (true size)</source>
        <translation>縮尺 1 : 1（実寸）</translation>
    </message>
    <message>
        <source>Scale 1 : %1</source>
        <translation>縮尺 1 : %1</translation>
    </message>
    <message>
        <source>%1 twips</source>
        <translation>%1 twip</translation>
    </message>
    <message>
        <source>Width × depth: %1 twips</source>
        <translation>幅 × 奥行き: %1 twip</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日付: %1</translation>
    </message>
    <message>
        <source>Twips (1440 to the inch); left and top from the room&apos;s corner</source>
        <translation>単位は twip（1 インチ = 1440 twip）。左と上は部屋の角からの位置</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>奥行き</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Layouts (*.txt)</source>
        <translation>レイアウト (*.txt)</translation>
    </message>
</context>
<context>
    <name>Placement</name>
    <message>
        <source>left %1, top %2, width %3, depth %4</source>
        <translation>左 %1、上 %2、幅 %3、奥行き %4</translation>
    </message>
    <message>
        <source>to the walls: left %1, right %2, top %3, bottom %4</source>
        <translation>壁まで: 左 %1、右 %2、上 %3、下 %4</translation>
    </message>
    <message>
        <source>Kovelta: objects in “%1”</source>
        <translation>Kovelta: 「%1」のオブジェクト</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>奥行き</translation>
    </message>
    <message>
        <source>To left wall</source>
        <translation>左の壁まで</translation>
    </message>
    <message>
        <source>To right wall</source>
        <translation>右の壁まで</translation>
    </message>
    <message>
        <source>To top wall</source>
        <translation>上の壁まで</translation>
    </message>
    <message>
        <source>To bottom wall</source>
        <translation>下の壁まで</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>outside the room</source>
        <translation>部屋の外にはみ出しています</translation>
    </message>
    <message>
        <source>overlaps %1</source>
        <translation>%1 と重なっています</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>非表示</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>kovelta: the recovery file %1 is not offered back and is left as it is: %2</source>
        <translation>kovelta: 復元用ファイル %1 は復元の対象にせず、そのまま残します: %2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ほかのユーザーのファイルです</translation>
    </message>
    <message>
        <source>others may use it (its mode is not 0600)</source>
        <translation>ほかのユーザーも使えます（モードが 0600 ではありません）</translation>
    </message>
    <message>
        <source>it has other names (hard links)</source>
        <translation>ほかの名前（ハードリンク）があります</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>it is damaged or cut short, or was written by another version</source>
        <translation>壊れているか途中で切れているか、別のバージョンで書かれています</translation>
    </message>
    <message>
        <source>the folder is not this user&apos;s alone</source>
        <translation>フォルダーがこのユーザーだけのものではありません</translation>
    </message>
    <message>
        <source>kovelta: unsaved changes cannot be kept for recovery after a crash in %1 (%2)</source>
        <translation>kovelta: 未保存の変更を、クラッシュに備えて %1 に残せません（%2）</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Room name</source>
        <translation>部屋の名前</translation>
    </message>
    <message>
        <source>Room width</source>
        <translation>部屋の幅</translation>
    </message>
    <message>
        <source>Room depth</source>
        <translation>部屋の奥行き</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>Multiply by the factor (*)</source>
        <translation>倍率を掛ける（*）</translation>
    </message>
    <message>
        <source>Divide by the factor (/)</source>
        <translation>倍率で割る（/）</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行（Run）</translation>
    </message>
    <message>
        <source>Multiplies or divides by the factor the size of the room and the sizes of the objects whose box is checked</source>
        <translation>部屋と、表示にチェックのあるオブジェクトの大きさに倍率を掛けるか、倍率で割ります</translation>
    </message>
    <message>
        <source>Object %1 “%2”</source>
        <translation>オブジェクト%1「%2」</translation>
    </message>
    <message>
        <source>Object %1</source>
        <translation>オブジェクト%1</translation>
    </message>
    <message>
        <source>Object %1 name</source>
        <translation>オブジェクト%1の名前</translation>
    </message>
    <message>
        <source>%1 width</source>
        <translation>%1の幅</translation>
    </message>
    <message>
        <source>%1 depth</source>
        <translation>%1の奥行き</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1を表示</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>box</source>
        <translation>四角</translation>
    </message>
    <message>
        <source>%1, %2, left %3, top %4, width %5, depth %6</source>
        <translation>%1、%2、左 %3、上 %4、幅 %5、奥行き %6</translation>
    </message>
    <message>
        <source>Room “%1”, left %2, top %3, width %4, depth %5</source>
        <translation>部屋「%1」、左 %2、上 %3、幅 %4、奥行き %5</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転する</translation>
    </message>
    <message>
        <source>Switch between box and ellipse</source>
        <translation>四角と楕円を切り替える</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>表示と非表示を切り替える</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>kovelta: no Japanese Gothic font is installed (ＭＳ ゴシック, or IPAGothic in its place), so Japanese text may show as empty boxes; install the Debian package fonts-ipafont-gothic.</source>
        <translation>kovelta: 日本語のゴシック体フォント（ＭＳ ゴシック、またはその代わりの IPAGothic）がないため、日本語の文字が空の四角で表示されることがあります。Debian のパッケージ fonts-ipafont-gothic をインストールしてください。</translation>
    </message>
</context>
</TS>
