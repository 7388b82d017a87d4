# The Debian package: `cpack -G DEB` in a release build tree makes tarvola_<version>_<arch>.deb,
# which puts both programs into /usr/bin and the desktop entry, the icons, the AppStream
# metainfo, the manual page and the package's copyright and changelog into /usr/share. The shared
# libraries the programs link come from dpkg-shlibdeps; what they load at run time is named here.

# The maker's address, as the About box shows it.
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/about_texts.h contact_line
  REGEX "ContactAddress = \"[^\"]+\"")
string(REGEX REPLACE ".*ContactAddress = \"([^\"]+)\".*" "\\1" contact_address "${contact_line}")

set(CPACK_PACKAGE_NAME tarvola)
set(CPACK_PACKAGE_VENDOR "The Tarvola Authors")
set(CPACK_PACKAGE_CONTACT "The Tarvola Authors <${contact_address}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "compare ordinary tickets, coupon books and a commuter pass")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's X11 platform plugin, the Japanese face it is drawn in, and Qt's own dialog texts in
# Japanese.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic, qt6-translations-l10n")
# The long description below the summary.
set(CPACK_PACKAGE_DESCRIPTION "Tarvola compares, for one route, three ways of paying for a number of
journeys: an ordinary ticket for every ride, coupon ticket books and a
commuter pass. Every change of the fare, the trips, the coupon book or the
pass price recomputes what each way costs and which is cheaper. The results
can be copied, saved as a text report or exported as a CSV worksheet.
.
The package also holds tarvola-cli, which prints the same results, the
report and the worksheet without a display. The program speaks Japanese.")

# compress_for_install(<file> <destination>): installs <file>.gz, compressed as Debian keeps
# documentation (best compression, no name or time stamp inside).
function(compress_for_install file destination)
  get_filename_component(name ${file} NAME)
  set(compressed ${PROJECT_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/compressed
    COMMAND gzip -9nc ${file} > ${compressed}
    DEPENDS ${file}
    COMMENT "Compressing ${name}")
  add_custom_target(tarvola_compressed_${name} ALL DEPENDS ${compressed})
  # Whatever builds the program makes the file too, so that installing or packaging after
  # building only the program finds it.
  add_dependencies(tarvola tarvola_compressed_${name})
  install(FILES ${compressed} DESTINATION ${destination})
endfunction()

# The package's copyright file and changelog, and the manual pages of the two programs, with the
# version and the home page of project() filled in.
set(filled_dir ${PROJECT_BINARY_DIR}/resources)
foreach(file debian/copyright debian/changelog tarvola.1 tarvola-cli.1)
  configure_file(${PROJECT_SOURCE_DIR}/resources/${file}.in ${filled_dir}/${file} @ONLY)
endforeach()
install(FILES ${filled_dir}/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvola)
compress_for_install(${filled_dir}/debian/changelog ${CMAKE_INSTALL_DATADIR}/doc/tarvola)
compress_for_install(${filled_dir}/tarvola.1 ${CMAKE_INSTALL_MANDIR}/man1)
compress_for_install(${filled_dir}/tarvola-cli.1 ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
