# The game finds share/vantoro beside its own bin folder, so the installed tree can lie anywhere.
install(TARGETS vantoro DESTINATION bin)
install(DIRECTORY assets/ ${VANTORO_BAKED}/ DESTINATION share/vantoro PATTERN scores EXCLUDE)
install(FILES packaging/vantoro.desktop DESTINATION share/applications)
install(FILES packaging/vantoro.svg DESTINATION share/icons/hicolor/scalable/apps)
