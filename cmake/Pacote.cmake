# Installing: `cmake --install BUILD` and the Debian package (`cpack -G DEB` in BUILD gives
# versalto_<version>_amd64.deb). The version is the project's, as in the program's caption.
#
#   bin/versalto, bin/versalto-cli                       the two programs
#   share/versalto/exemplos/                             the sample: source, parametrization and the
#                                                        XML template the program copies into P
#   share/applications/versalto.desktop                  the menu entry
#   share/icons/hicolor/<n>x<n>/apps/versalto.png        the icon (scripts/desenha_imagens.py)
#   share/versalto/translations/qtbase_pt_BR.qm          Qt's own texts in Portuguese
#
# The dialog pictures travel inside versalto as Qt resources and are written into P/../Img at
# start-up; they are not installed apart.
install(TARGETS versalto-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET versalto)
  # The same icon on the program's windows, as :/icone/versalto-<n>.png.
  file(GLOB VERSALTO_ICONES CONFIGURE_DEPENDS pacote/icones/*.png)
  qt_add_resources(versalto_janelas icone PREFIX /icone BASE pacote/icones
                   FILES ${VERSALTO_ICONES})
  install(TARGETS versalto RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES pacote/versalto.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(tamanho 16 24 32 48 64 128 256)
    install(FILES pacote/icones/versalto-${tamanho}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${tamanho}x${tamanho}/apps
            RENAME versalto.png)
  endforeach()
  if(VERSALTO_QTBASE_PT_BR)
    install(FILES ${VERSALTO_QTBASE_PT_BR} DESTINATION ${CMAKE_INSTALL_DATADIR}/versalto/translations)
  endif()
endif()
install(FILES exemplos/embarques_simples.txt exemplos/Exemplo.xml exemplos/template_xml_outros.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/versalto/exemplos)

set(CPACK_PACKAGE_NAME versalto)
set(CPACK_PACKAGE_VENDOR "OV&E")
set(CPACK_PACKAGE_CONTACT "Equipe Versalto <versalto@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Converte arquivos de embarcadores em registros de averbação de seguro de carga")
set(CPACK_PACKAGE_DESCRIPTION
    "Versalto lê arquivos de texto de largura fixa, Header/Detalhe, planilhas Excel e texto com \
separador, valida cada registro e grava o layout padrão de 569 posições ou um XML por registro. \
Traz o programa de janelas versalto e o programa de linha de comando versalto-cli.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
