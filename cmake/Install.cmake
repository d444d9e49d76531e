# Installing the game: the programs in bin/, everything they read in share/brimble/ (the
# records, the art, the clips the build synthesises), and what a desktop shows of the game (the
# menu entry, the icon at the theme's sizes, the AppStream metainfo, the man pages). CPack makes
# a Debian package of the same install (scripts/package).
#
# bin/ and share/brimble/ rather than the games/ folders: /usr/games is not on root's PATH nor
# on that of most containers and service accounts, where brimble-sim runs as a tool, and the
# same layout then serves any prefix (/usr, /usr/local, ~/.local). A packager who wants the
# games folders sets CMAKE_INSTALL_BINDIR=games and BRIMBLE_INSTALL_DATADIR=share/games/brimble.
include(GNUInstallDirs)
option(BRIMBLE_PACKAGE "Fail unless everything the package ships can be built" OFF)
set(BRIMBLE_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/brimble" CACHE STRING
    "Folder of the installed content, relative to the install prefix")
foreach(dir CMAKE_INSTALL_BINDIR BRIMBLE_INSTALL_DATADIR)
    if(IS_ABSOLUTE "${${dir}}")
        message(FATAL_ERROR "${dir} must be relative to the install prefix: the installed "
            "programs find their content from their own folder")
    endif()
endforeach()

# An installed program finds its content from its own folder, wherever the prefix is; one in
# the build folder keeps using the source tree's content/ (InstallLayout).
file(RELATIVE_PATH brimble_installed_content "/prefix/${CMAKE_INSTALL_BINDIR}"
    "/prefix/${BRIMBLE_INSTALL_DATADIR}")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/engine/core/InstallLayout.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS BRIMBLE_BUILD_DIR="${CMAKE_BINARY_DIR}"
    BRIMBLE_INSTALLED_CONTENT="${brimble_installed_content}")

install(TARGETS brimble-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The records and the art; the icon's source goes to the icon theme instead.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${BRIMBLE_INSTALL_DATADIR}
    PATTERN "*.md" EXCLUDE PATTERN "app_icon.svg" EXCLUDE)

find_program(BRIMBLE_HELP2MAN help2man)
find_program(BRIMBLE_GZIP gzip)
# A man page in section 6 (games) for `program`, from its --help and --version.
function(brimble_man_page program summary)
    set(page ${CMAKE_BINARY_DIR}/man/${program}.6)
    add_custom_command(OUTPUT ${page}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
        COMMAND ${BRIMBLE_HELP2MAN} --no-info --section 6 --name ${summary}
            --include ${CMAKE_SOURCE_DIR}/packaging/${program}.h2m --output ${page}
            $<TARGET_FILE:${program}>
        COMMAND ${BRIMBLE_GZIP} -9nf ${page}
        DEPENDS ${program} ${CMAKE_SOURCE_DIR}/packaging/${program}.h2m VERBATIM)
    add_custom_target(${program}_man ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endfunction()
# The package's documents: the copyright and a changelog naming this version.
set(brimble_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/brimble)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${brimble_doc_dir})
if(BRIMBLE_GZIP)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/changelog.gz
        COMMAND ${BRIMBLE_GZIP} -9nkf ${CMAKE_BINARY_DIR}/doc/changelog
        DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog VERBATIM)
    add_custom_target(brimble_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/doc/changelog.gz)
    install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION ${brimble_doc_dir})
endif()

# The man pages and the icons are made by running programs of this build, so a cross build
# (the web one) goes without them.
set(brimble_man_pages OFF)
if(BRIMBLE_HELP2MAN AND BRIMBLE_GZIP AND NOT CMAKE_CROSSCOMPILING)
    set(brimble_man_pages ON)
endif()
if(brimble_man_pages)
    brimble_man_page(brimble-sim "the Brimble game headless, played by a bot")
elseif(BRIMBLE_PACKAGE)
    message(FATAL_ERROR "the package's man pages need a native build, help2man and gzip "
        "(scripts/install-deps --package)")
endif()

if(TARGET brimble)
    install(TARGETS brimble RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(DIRECTORY ${CMAKE_BINARY_DIR}/clips/ DESTINATION ${BRIMBLE_INSTALL_DATADIR}/clips
        FILES_MATCHING PATTERN "*.wav")
    if(brimble_man_pages)
        brimble_man_page(brimble "a bird drops its load on the pedestrians below")
    endif()

    # The menu entry and the store listing, named after the application id as desktops expect.
    configure_file(${CMAKE_SOURCE_DIR}/packaging/app.desktop.in
        ${CMAKE_BINARY_DIR}/desktop/${BRIMBLE_APP_ID}.desktop @ONLY)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/app.metainfo.xml.in
        ${CMAKE_BINARY_DIR}/desktop/${BRIMBLE_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/desktop/${BRIMBLE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_BINARY_DIR}/desktop/${BRIMBLE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

    # The icon: the SVG as the scalable one, and PNGs at the usual sizes drawn from it at build
    # time by the game's own picture code.
    set(icon_svg ${CMAKE_SOURCE_DIR}/content/art/app_icon.svg)
    install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${BRIMBLE_APP_ID}.svg)
endif()
if(TARGET brimble AND NOT CMAKE_CROSSCOMPILING)
    set(icon_sizes 16 22 24 32 48 64 128 256)
    add_executable(brimble-icons ${CMAKE_SOURCE_DIR}/tools/icons/IconsMain.cpp)
    target_link_libraries(brimble-icons PRIVATE brimble_desktop)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icons/written
        COMMAND brimble-icons ${icon_svg} ${CMAKE_BINARY_DIR}/icons ${BRIMBLE_APP_ID} ${icon_sizes}
        COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/icons/written
        DEPENDS brimble-icons ${icon_svg} VERBATIM)
    add_custom_target(brimble_icons ALL DEPENDS ${CMAKE_BINARY_DIR}/icons/written)
    install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
        FILES_MATCHING PATTERN "*.png")
elseif(BRIMBLE_PACKAGE)
    message(FATAL_ERROR "the package is of the window game, built natively: "
        "BRIMBLE_BUILD_WINDOW must be ON")
endif()

# The Debian package. Its library dependencies come from the programs themselves
# (dpkg-shlibdeps); the font is a file the window opens, and librsvg and cairo are opened on
# first need (desktop/SvgLibrary), so those are named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brimble)
set(CPACK_PACKAGE_VENDOR Quorvane)
set(CPACK_PACKAGE_CONTACT "Quorvane <brimble@quorvane.invalid>" CACHE STRING
    "The package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual game: a bird drops its load on the street below")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A bird flies back and forth above a street and drops its load on the"
    "pedestrians below: fifty levels, each with a goal, combos, police who cost"
    "a dropping, SWAT who end the level, coins and a shop of five birds."
    "brimble-sim plays the same game headless, for tests and balancing.")
# Not "games": Debian keeps that section for programs in /usr/games, and these are in /usr/bin
# (above).
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, librsvg2-2, libcairo2")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
