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
