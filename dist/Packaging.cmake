# The Debian package, made by CPack from the install rules (`cpack -G DEB`, or
# script/package). Library dependencies are computed by dpkg-shlibdeps from the
# executable; only what no library link shows is named here: the fonts the
# window is drawn in (Tahoma and Small Fonts stand-ins from fonts-wine, IPAGothic
# from fonts-ipafont-gothic for the Japanese readings), and
# fontconfig, whose triggers build the system's font caches. The program never
# writes files, so without those caches fontconfig would rescan every font at
# each start and complain that it has no writable cache directory.
set(CPACK_GENERATOR DEB)
# CPack packs what has been built (script/package builds first) instead of first
# rebuilding every target of the tree, tests included, through `preinstall`.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON CACHE BOOL "Install and package without building all targets first")
set(CPACK_PACKAGE_NAME vantunum)
set(CPACK_PACKAGE_VENDOR "VantuNum maintainers")
set(CPACK_PACKAGE_CONTACT "${VANTUNUM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill for saying numbers in Japanese")
# One paragraph, lines kept short for the control file (no semicolons: CMake would
# read them as list separators).
set(CPACK_PACKAGE_DESCRIPTION "A small desktop drill for learning to say numbers in Japanese.\n\
A window shows a number in a large red field. Enter shows its reading in\n\
romaji, the next Enter draws a new random number up to a chosen maximum\n\
(9 to 99999). Readings exist for 0 to 99,999.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # vantunum_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VANTUNUM_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-ipafont-gothic, fontconfig")  # the computed library dependencies are added
# Speaking readings needs the desktop's speech service and a Japanese voice; the
# program works without them (its client library is loaded only when speaking is
# turned on), so they are recommended, not required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
