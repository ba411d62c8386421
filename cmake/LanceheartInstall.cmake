# `cmake --install` lays the game out as Linux desktops expect:
#
#   bin/lanceheart
#   share/lanceheart/data/      archives, configuration, levels and player sets
#   share/lanceheart/locale/    message catalogues
#   share/applications/         the launcher entry
#   share/icons/hicolor/        the icon the picture build draws, at each size
#   share/metainfo/             the software-centre description
#
# The installed game looks for its data beside itself first (the build folder) and then in
# ../share/lanceheart, so it runs from any working folder.
include_guard(GLOBAL)
include(GNUInstallDirs)

# The desktop id: the launcher, icon and metainfo are named after it, and the game gives its
# window this class so the desktop pairs the window with its launcher.
set(LH_APP_ID org.orvale.Lanceheart)
set(LH_ICON_SIZES 32 48 64 128 256)
# The picture build writes the icons here, in the icon theme's own layout.
set(LH_ICON_OUTPUT_DIR ${PROJECT_BINARY_DIR}/icons/hicolor)
set(LH_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/lanceheart)
target_compile_definitions(lanceheart PRIVATE LH_APP_ID="${LH_APP_ID}")

install(TARGETS lanceheart RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${LH_DATA_OUTPUT_DIR}/ DESTINATION ${LH_INSTALL_DATA_DIR}/data
        FILES_MATCHING PATTERN "*.vndb" PATTERN "*.dat" PATTERN "*.plm" PATTERN "*.vnc" PATTERN "icon.png")
install(DIRECTORY ${LH_LOCALE_OUTPUT_DIR}/ DESTINATION ${LH_INSTALL_DATA_DIR}/locale
        FILES_MATCHING PATTERN "*.mo")
# Data packed with a key of the builder's own can only be read with that key.
if(LH_CONTAINER_KEY_FILE)
    install(FILES ${LH_CONTAINER_KEY_FILE} DESTINATION ${LH_INSTALL_DATA_DIR}/data RENAME container.key)
endif()

set(packaging ${PROJECT_SOURCE_DIR}/assets/packaging)
configure_file(${packaging}/lanceheart.desktop.in ${PROJECT_BINARY_DIR}/packaging/${LH_APP_ID}.desktop @ONLY)
configure_file(${packaging}/lanceheart.metainfo.xml.in ${PROJECT_BINARY_DIR}/packaging/${LH_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${LH_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${LH_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS LH_ICON_SIZES)
    install(FILES ${LH_ICON_OUTPUT_DIR}/${size}x${size}/apps/${LH_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
