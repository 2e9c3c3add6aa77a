/*
 * Tests how the program folder P and the paths derived from it are found. It covers the fixed
 * subpaths under P and its parent, and the per-user folder built from XDG_DATA_HOME and HOME. It
 * also covers whether P is the executable's folder or the user folder, decided by whether the copy
 * is installed and writable. Then it checks the order option, environment variable, executable,
 * and the copying of an installed XML template into P. Helpers set environment variables and build
 * temporary folder trees laid out as installed or portable copies.
 */
#include "support/PastasPrograma.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "apoio/AmbienteMaquina.h"
#include "apoio/PastaTemporaria.h"
#include "apoio/VariavelAmbiente.h"
#include "support/Inicializacao.h"
#include "support/Plataforma.h"

namespace versalto {
namespace {

namespace fs = std::filesystem;
using teste::AmbienteMaquina;
using teste::VariavelAmbiente;

// Where each file of the program lands, from P (root/prog) and from its parent (root).
TEST(PastasPrograma, CadaLugarAPartirDaPastaDoPrograma) {
  // AmbienteMaquina supplies a program folder and its parent.
  AmbienteMaquina maquina;
  const std::filesystem::path& p = maquina.pasta;
  const std::filesystem::path& pai = maquina.raiz;
  struct Caso {
    std::filesystem::path obtido;
    std::filesystem::path esperado;
  };
  for (const Caso& c : {
           Caso{PastaLayouts(), p / "Layouts"},
           Caso{PastaDoTipo(TipoArquivo::Simples), p / "Layouts" / "Simples"},
           Caso{PastaDoTipo(TipoArquivo::HeaderDetalhe), p / "Layouts" / "Header_Detalhe"},
           Caso{PastaDoTipo(TipoArquivo::PlanilhaExcel), p / "Layouts" / "Planilha_Excel"},
           Caso{PastaDoTipo(TipoArquivo::TextoSeparador), p / "Layouts" / "Texto_com_separador"},
           Caso{CaminhoTempXml(), p / "Temp.xml"},
           Caso{CaminhoModeloXml(), p / "template_xml_outros.txt"},
           Caso{PastaLog(), p / "Log"},
           Caso{PastaLogGeral(), pai / "Log"},
           Caso{PastaSaida(), pai / "cnv"},
           Caso{PastaImagens(), pai / "Img"},
       }) {
    // lexically_normal removes "." and ".." parts, so paths built by different joins still compare
    // equal.
    EXPECT_EQ(c.obtido.lexically_normal(), c.esperado) << c.obtido;
  }
}

// The per-user folder, as Qt's AppDataLocation names it (tests/janelas/PastaUsuarioTeste checks
// that Qt agrees), + "/programa".
TEST(PastasPrograma, PastaDoUsuarioPelasVariaveisXdgEHome) {
  struct Caso {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    fs::path esperada;
  };
  // A trailing slash is ignored; an unset or empty XDG_DATA_HOME falls back to HOME/.local/share;
  // a relative one is resolved from the current directory; with neither variable the path starts
  // at the root.
  for (const Caso& c : {
           Caso{"/dados/ana", "/home/ana", "/dados/ana/OV&E/Versalto/programa"},
           Caso{"/dados/ana/", "/home/ana", "/dados/ana/OV&E/Versalto/programa"},
           Caso{std::nullopt, "/home/ana", "/home/ana/.local/share/OV&E/Versalto/programa"},
           Caso{"", "/home/ana", "/home/ana/.local/share/OV&E/Versalto/programa"},
           Caso{"dados/relativos", "/home/ana",
                fs::current_path() / "dados/relativos/OV&E/Versalto/programa"},
           Caso{std::nullopt, std::nullopt, "/.local/share/OV&E/Versalto/programa"},
       }) {
    // Each variable is set, or unset for nullopt, before the call.
    VariavelAmbiente xdg("XDG_DATA_HOME", c.xdgDataHome);
    VariavelAmbiente home("HOME", c.home);
    EXPECT_EQ(PastaProgramaDoUsuario(), c.esperada)
        << "XDG_DATA_HOME=" << c.xdgDataHome.value_or("(nenhuma)")
        << " HOME=" << c.home.value_or("(nenhuma)");
  }
}

// A folder laid out as an installed program's: raiz/usr/bin and, when asked, its data in
// raiz/usr/share/versalto.
struct Instalacao {
  // Built on a new temporary folder; comDados also creates the examples folder under the data
  // folder.
  explicit Instalacao(bool comDados) : raiz(teste::PastaTemporariaNova()), bin(raiz / "usr/bin") {
    fs::create_directories(bin);
    if (comDados) fs::create_directories(raiz / "usr/share/versalto/exemplos");
  }
  ~Instalacao() {
    std::error_code ignorado;
    // Owner permissions come back first because one test takes write access away from bin; errors
    // are ignored so cleanup never throws.
    fs::permissions(bin, fs::perms::owner_all, ignorado);
    fs::remove_all(raiz, ignorado);
  }
  fs::path raiz;
  fs::path bin;
};

TEST(PastasPrograma, SoUmaCopiaPortatilGuardaPNaPastaDoExecutavel) {
  VariavelAmbiente xdg("XDG_DATA_HOME", "/dados/ana");
  const fs::path usuario = "/dados/ana/OV&E/Versalto/programa";
  struct Caso {
    bool instalado;
    bool gravavel;
    fs::path esperada;
  };
  for (const Caso& c : {
           Caso{false, true, "/opt/versalto/bin"}, Caso{false, false, usuario},
           Caso{true, false, usuario}, Caso{true, true, usuario},  // root may write /usr/bin
       }) {
    // Only a portable copy whose executable folder is writable keeps P beside the executable; an
    // installed copy always uses the per-user folder, even when it could write there.
    EXPECT_EQ(PastaProgramaPadrao({"/opt/versalto/bin", c.instalado, c.gravavel}), c.esperada)
        << "instalado=" << c.instalado << " gravavel=" << c.gravavel;
  }
}

TEST(PastasPrograma, InstaladoQuandoOsDadosEstaoAoLadoDoExecutavel) {
  Instalacao instalado(true);
  Instalacao portatil(false);
  // A copy counts as installed when usr/share/versalto exists beside its bin folder; the portable
  // one lacks it, but its bin is writable.
  EXPECT_EQ(PastaDadosInstalados(instalado.bin), instalado.raiz / "usr/share/versalto");
  EXPECT_TRUE(DescreveExecutavel(instalado.bin).instalado);
  EXPECT_FALSE(DescreveExecutavel(portatil.bin).instalado);
  EXPECT_TRUE(DescreveExecutavel(portatil.bin).gravavel);
}

TEST(PastasPrograma, PastaDoExecutavelSemPermissaoDeEscrita) {
  // root writes into any folder: the rule itself is covered above.
  if (::geteuid() == 0) GTEST_SKIP() << "root escreve em qualquer pasta";
  Instalacao portatil(false);
  // Read and execute only, so the folder can be listed but not written.
  fs::permissions(portatil.bin, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(DescreveExecutavel(portatil.bin).gravavel);
}

// --pasta-programa, then VERSALTO_PASTA, then the executable's place: this test program runs from
// the build tree, a portable copy.
TEST(PastasPrograma, OpcaoAntesDaVariavelAntesDoExecutavel) {
  const fs::path opcao = "/tmp/opcao/prog";
  {
    VariavelAmbiente pasta("VERSALTO_PASTA", "/tmp/variavel/outra/../prog");
    // The option beats the variable; an empty path clears it, and the variable's value is
    // normalised, dropping "outra/..".
    DefinePastaPrograma(opcao);
    EXPECT_EQ(PastaPrograma(), opcao);
    DefinePastaPrograma({});
    EXPECT_EQ(PastaPrograma(), "/tmp/variavel/prog");
  }
  VariavelAmbiente pasta("VERSALTO_PASTA", std::nullopt);
  // With neither set, P is the executable's folder, since this test binary runs as a portable
  // copy.
  EXPECT_EQ(PastaPrograma(), PastaExecutavel());
}

TEST(PastasPrograma, ModeloXmlInstaladoCopiadoQuandoPNaoTemUm) {
  AmbienteMaquina maquina;
  Instalacao instalado(true);
  const fs::path amostra = instalado.raiz / "usr/share/versalto/exemplos/template_xml_outros.txt";
  std::ofstream(amostra, std::ios::binary) << "<doc>{CAMPO}</doc>\r\n";
  // The installed template is found in the examples folder of the installed data.
  ASSERT_EQ(CaminhoModeloXmlInstalado(instalado.bin), amostra);

  // Copied into P when P has none, bytes and CRLF included.
  CopiaModeloXmlInstalado(instalado.bin);
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.pasta / "template_xml_outros.txt"),
            "<doc>{CAMPO}</doc>\r\n");

  std::ofstream(maquina.pasta / "template_xml_outros.txt", std::ios::binary) << "do operador";
  // An existing template in P is kept, so the second call does not overwrite what the operator
  // changed.
  CopiaModeloXmlInstalado(instalado.bin);
  EXPECT_EQ(AmbienteMaquina::Conteudo(maquina.pasta / "template_xml_outros.txt"), "do operador");
}

TEST(PastasPrograma, CopiaPortatilNaoGanhaModeloXml) {
  AmbienteMaquina maquina;
  Instalacao portatil(false);
  // Without installed data there is nothing to copy, so no template appears.
  CopiaModeloXmlInstalado(portatil.bin);
  EXPECT_FALSE(fs::exists(maquina.pasta / "template_xml_outros.txt"));
}

}  // namespace
}  // namespace versalto
