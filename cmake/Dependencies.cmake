find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network Svg Test WebEngineWidgets WebChannel)
find_package(Qt6Keychain REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_program(FLATC flatc REQUIRED)

# Only to keep its complaints off the terminal: SDL plays through it.
pkg_check_modules(Alsa REQUIRED IMPORTED_TARGET alsa)
# The capture devices' library is loaded when a camera is opened, and only its version is taken here.
# The glyphs' font is looked up in it; Qt draws with it anyway.
pkg_check_modules(Fontconfig REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(Ffmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswresample libswscale)
pkg_check_modules(Avdevice REQUIRED libavdevice)
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Minizip REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(Rtmp REQUIRED IMPORTED_TARGET librtmp)
pkg_check_modules(Qrencode REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(Sdl2 REQUIRED IMPORTED_TARGET sdl2)
# Its _REENTRANT changes nothing here, and would keep the shared precompiled header out.
set_property(TARGET PkgConfig::Sdl2 PROPERTY INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
# Only the tests read QR codes back.
pkg_check_modules(Zbar REQUIRED IMPORTED_TARGET zbar)
