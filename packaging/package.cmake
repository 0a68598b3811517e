# `cpack -G DEB` in a Release build makes ravo_<version>_<arch>.deb; the
# build is meant to be configured with CMAKE_INSTALL_PREFIX=/usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ravo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${RAVO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "patience (solitaire) for one player, in English and Russian")
# CPack puts the summary in front and indents every line; an empty line
# becomes the paragraph break.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ravo deals 48 cards at random around the four aces, which stand in the
middle column of the table. Build every suit on its ace up to the king,
moving uncovered cards onto cards of their suit one rank higher or lower,
into ten free cells or the centre cell.

Deals can be saved under a name and laid out again. Every caption, message
and the help exist in English and Russian. The package also holds
ravo-solve, which tells whether a deal can be won and with which moves.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The card pictures are read through the SVG image plugin, which the
# program loads at run time rather than links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
# The toolkit's Wayland platform, a plugin too: on a Wayland desktop the game
# runs without it through XWayland, with it natively.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_STRIP_FILES ON)
include(CPack)
