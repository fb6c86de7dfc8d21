; The installer's own Japanese texts, in one place. The pages' standard texts
; come from NSIS's Japanese language file; these are the ones it lacks. The
; README lists them.

; The program's name: the Start menu and desktop shortcuts, the entry in
; Settings → Apps, the installer's and uninstaller's captions.
!define VESTRO_TEXT_NAME "分数のたし算・ひき算問題作成"
; The installer's file description (Properties → Details).
!define VESTRO_TEXT_SETUP "${VESTRO_TEXT_NAME} セットアップ"

; The components page: the program (always installed) and the desktop shortcut.
!define VESTRO_TEXT_SECTION_PROGRAM "プログラム本体"
!define VESTRO_TEXT_SECTION_DESKTOP "デスクトップのショートカット"

; /ALLUSERS, or the uninstaller of an installation for every user, run
; without administrator rights.
!define VESTRO_TEXT_NEEDS_ADMIN "すべてのユーザー向けのインストールとアンインストールには管理者の権限が必要です。管理者として実行してください。"

; The installation folder, refused before anything is changed (the directory
; page stays up; a silent run ends with exit status 267 or 5).
!define VESTRO_TEXT_FOLDER_INVALID "インストール先「$INSTDIR」はフォルダとして使えません。ドライブが存在しないか、途中にファイルがあります。別のフォルダを選んでください。"
!define VESTRO_TEXT_FOLDER_NOT_WRITABLE "インストール先のフォルダ「$INSTDIR」に書き込めません。書き込みの権限があるフォルダを選んでください。"

; vestro.exe is running while it would be replaced or removed (Retry and
; Cancel; a silent run ends with exit status 32).
!define VESTRO_TEXT_PROGRAM_RUNNING "${VESTRO_TEXT_NAME}が実行中です。プログラムを終了してから「再試行」を押してください。"

; The uninstaller of the earlier installation, which the installer runs
; first, failed; its folder is named.
!define VESTRO_TEXT_EARLIER_NOT_REMOVED "以前のインストール「$R0」を削除できませんでした。"
