# Names the desktop, the software centres and the package know the game by.
set(RAVO_APP_ID io.github.ravo_game.ravo)
# No licence has been granted for the game yet; this names that truthfully
# in the metadata and the package until one is chosen.
set(RAVO_LICENSE LicenseRef-proprietary)
set(RAVO_MAINTAINER "The Ravo developers <ravo@example.org>")
# Debian keeps games apart from other programs.
set(RAVO_INSTALL_GAMESDIR games)
set(RAVO_ICON_SIZES 16 32 48 64 128 256)
