#include "source/texto/LeitorLinhas.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "apoio/AmbienteMaquina.h"
#include "source/texto/ArquivoTexto.h"
#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {
namespace {

using teste::AmbienteMaquina;

std::vector<std::string> LinhasDoLeitor(const std::filesystem::path& caminho, int64_t& contadas) {
  LeitorLinhas leitor(caminho);
  contadas = leitor.QuantidadeLinhas();
  std::vector<std::string> linhas;
  std::string_view linha;
  while (leitor.Proxima(linha))
    linhas.emplace_back(linha);
  return linhas;
}

std::vector<std::string> LinhasDoArquivoTexto(const std::filesystem::path& caminho) {
  ArquivoTexto a = ArquivoTexto::Le(caminho);
  std::vector<std::string> linhas;
  for (std::size_t i = 0; i < a.QuantidadeLinhas(); ++i)
    linhas.emplace_back(a.Linha(i));
  return linhas;
}

// The streamed lines and their count equal what the whole-file reader gives, from the disk and
// from memory.
TEST(LeitorLinhas, MesmasLinhasQueOArquivoInteiro) {
  const std::size_t bloco = std::size_t{1} << 20;
  const std::string casos[] = {
      "",
      "a",
      "a\r\nb\r\n",
      "a\nb",
      "a\rb\r",
      "a\r\r\nb\n\nc",
      "\r\n",
      "S\xc3\xa3o Jos\xc3\xa9\r\n",  // UTF-8: decoded
      "\xEF\xBB\xBF"
      "abc\r\ndef",    // byte order mark
      "\xEF\xBB\xBF",  // only the byte order mark: no line
      "bac\r\xEF\xBB\xBF"
      "a\r",                                  // U+FEFF at the start of a later line
      "S\xe3o Jos\xe9\r\n",                   // Windows-1252: as it is
      "ok\r\n\xc3\xa3 e \xe3\r\n",            // not valid UTF-8: as it is
      std::string(bloco - 1, 'x') + "\r\ny",  // CR LF across the buffer's end
      std::string(bloco - 1, 'x') + "\ry",    // a lone CR at the buffer's end
      std::string(bloco, 'x') + "\n" + std::string(10, 'z'),
      std::string(bloco - 1, 'x') + "\xc3\xa3\r\n",  // UTF-8 sequence across the buffer's end
      std::string(bloco / 2, 'w') + "\r\n" + std::string(bloco - 100, 'v') + "\r\nz",
  };
  AmbienteMaquina maquina;
  int numero = 0;
  for (const std::string& conteudo : casos) {
    auto caminho = maquina.raiz / ("caso" + std::to_string(++numero) + ".txt");
    std::ofstream(caminho, std::ios::binary) << conteudo;
    int64_t contadas = -1;
    std::vector<std::string> esperado = LinhasDoArquivoTexto(caminho);
    // The whole-file reader gives the same lines from the disk as from bytes in memory.
    ArquivoTexto naMemoria = ArquivoTexto::DeBytes(conteudo, "caso");
    ASSERT_EQ(naMemoria.QuantidadeLinhas(), esperado.size()) << "caso " << numero;
    for (std::size_t i = 0; i < esperado.size(); ++i)
      EXPECT_EQ(naMemoria.Linha(i), esperado[i]) << "caso " << numero << " linha " << i;
    EXPECT_EQ(LinhasDoLeitor(caminho, contadas), esperado) << "caso " << numero;
    EXPECT_EQ(contadas, static_cast<int64_t>(esperado.size())) << "caso " << numero;
  }
}

TEST(LeitorLinhas, RecusasDoArquivoInteiro) {
  AmbienteMaquina maquina;
  auto nulo = maquina.raiz / "nulo.txt";
  std::ofstream(nulo, std::ios::binary) << std::string("a\0b", 3);
  EXPECT_THROW(LeitorLinhas{nulo}, FalhaFormato);
  EXPECT_THROW(LeitorLinhas{maquina.raiz / "nao-existe.txt"}, FalhaArquivo);
  EXPECT_THROW(LeitorLinhas{maquina.raiz}, FalhaArquivo);

  // A line too long in bytes is refused on opening, before a record is read.
  auto longa = maquina.raiz / "longa.txt";
  std::ofstream(longa, std::ios::binary)
      << "curta\n"
      << std::string(ArquivoTexto::kTamanhoMaximoLinha + 1, 'x') << "\n";
  try {
    LeitorLinhas{longa};
    FAIL() << "linha longa aceita";
  } catch (const FalhaFormato& f) {
    EXPECT_NE(std::string(f.what()).find("A linha 2 do arquivo"), std::string::npos) << f.what();
  }

  // A UTF-8 line whose bytes pass the limit may decode under it: only its decoded length tells,
  // when it is read.
  auto utf8 = maquina.raiz / "utf8.txt";
  std::string acentos;
  for (std::size_t i = 0; i <= ArquivoTexto::kTamanhoMaximoLinha; ++i)
    acentos += "\xc3\xa3";
  std::ofstream(utf8, std::ios::binary) << "curta\n" << acentos << "\n";
  LeitorLinhas leitor(utf8);
  std::string_view linha;
  ASSERT_TRUE(leitor.Proxima(linha));
  try {
    leitor.Proxima(linha);
    FAIL() << "linha longa aceita";
  } catch (const FalhaFormato& f) {
    EXPECT_NE(std::string(f.what()).find("A linha 2 do arquivo"), std::string::npos) << f.what();
  }
}

// A file truncated, grown, rewritten or replaced after it was looked through is noticed: at the
// end of the reading (a short read or a changed size) or when the run asks.
TEST(LeitorLinhas, ArquivoAlteradoDuranteALeitura) {
  AmbienteMaquina maquina;
  const auto caminho = maquina.raiz / "fonte.txt";
  // More than one buffer of lines, so that a truncation leaves bytes never read.
  const std::string linha = "0123456789abcdef\r\n";
  const std::string conteudo = [&] {
    std::string s;
    while (s.size() < (std::size_t{3} << 20))
      s += linha;
    return s;
  }();
  struct Caso {
    const char* nome;
    std::function<void()> altera;
    const char* motivo;
  };
  const Caso casos[] = {
      {"encurtado", [&] { std::filesystem::resize_file(caminho, linha.size() * 10); },
       "terminou antes do tamanho que tinha"},
      {"crescido", [&] { std::ofstream(caminho, std::ios::binary | std::ios::app) << linha; },
       "cresceu"},
      {"regravado",
       [&] {
         std::ofstream(caminho, std::ios::binary | std::ios::in | std::ios::out) << "X";
         std::filesystem::last_write_time(
             caminho, std::filesystem::last_write_time(caminho) + std::chrono::seconds(5));
       },
       "foi regravado"},
      {"substituido",
       [&] {
         std::ofstream(maquina.raiz / "nova.txt", std::ios::binary) << conteudo;
         std::filesystem::rename(maquina.raiz / "nova.txt", caminho);
       },
       "foi substituído por outro"},
      {"removido", [&] { std::filesystem::remove(caminho); }, "foi removido"},
  };
  for (const Caso& c : casos) {
    std::ofstream(caminho, std::ios::binary) << conteudo;
    LeitorLinhas leitor(caminho);
    std::string_view lida;
    ASSERT_TRUE(leitor.Proxima(lida));
    c.altera();
    try {
      while (leitor.Proxima(lida)) {
      }
      leitor.ConfereInalterado();
      ADD_FAILURE() << c.nome << ": a mudança não foi notada";
    } catch (const FalhaFonteAlterada& f) {
      EXPECT_NE(Cp1252ParaUtf8(f.what()).find(std::string(c.motivo) + " durante a conversão"),
                std::string::npos)
          << c.nome << ": " << f.what();
    }
  }
  // Unchanged, it reads to the end and passes.
  std::ofstream(caminho, std::ios::binary) << conteudo;
  LeitorLinhas leitor(caminho);
  std::string_view lida;
  int64_t lidas = 0;
  while (leitor.Proxima(lida))
    ++lidas;
  EXPECT_EQ(lidas, leitor.QuantidadeLinhas());
  EXPECT_NO_THROW(leitor.ConfereInalterado());
}

}  // namespace
}  // namespace versalto
