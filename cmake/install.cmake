# The game finds its assets from where its program lies, so the installed folders can be moved together.
install(TARGETS stones-throw DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/stones-throw)
install(FILES assets/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME stones-throw.svg)
install(FILES src/app/stones-throw.desktop DESTINATION share/applications)
