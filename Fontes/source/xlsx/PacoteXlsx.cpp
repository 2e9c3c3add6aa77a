#include "source/xlsx/PacoteXlsx.h"

#include <zip.h>

#include <cstdio>

#include "support/Erros.h"
#include "support/Regional.h"
#include "support/Texto.h"

namespace versalto {

namespace {

// What a libzip error means to the operator.
std::string MotivoZip(int codigo) {
  switch (codigo) {
    case ZIP_ER_NOZIP:
      return std::string("o arquivo não é um pacote zip, como todo arquivo .xlsx"_cp);
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
      return std::string("o pacote zip está truncado ou danificado"_cp);
    case ZIP_ER_CRC:
      return std::string("o pacote zip está danificado (soma de verificação não confere)"_cp);
    case ZIP_ER_COMPRESSED_DATA:
    case ZIP_ER_ZLIB:
      return std::string("o pacote zip está danificado (dados comprimidos inválidos)"_cp);
    case ZIP_ER_COMPNOTSUPP:
      return std::string("o pacote zip usa uma compressão não suportada"_cp);
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
      return std::string("o pacote zip está cifrado"_cp);
    case ZIP_ER_MEMORY:
      return std::string("memória insuficiente"_cp);
    default:
      return std::string("o pacote zip está danificado (erro "_cp) + std::to_string(codigo) + ")";
  }
}

// A file that libzip does not take for a zip: said more precisely when its first bytes show
// what it is.
std::string MotivoNaoZip(const std::filesystem::path& arquivo) {
  char inicio[8] = {};
  if (std::FILE* f = std::fopen(arquivo.c_str(), "rb")) {
    std::size_t lidos = std::fread(inicio, 1, sizeof inicio, f);
    std::fclose(f);
    std::string_view assinatura(inicio, lidos);
    if (assinatura.starts_with("PK\x03\x04")) {
      return std::string("o pacote zip está truncado ou danificado"_cp);
    }
    if (assinatura == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
      return std::string(
          "o arquivo tem o formato antigo (.xls) ou é uma pasta protegida por senha"_cp);
    }
  }
  return MotivoZip(ZIP_ER_NOZIP);
}

std::string Megabytes(uint64_t bytes) {
  return FormataMilhar(static_cast<int64_t>(bytes >> 20)) + " MB";
}

}  // namespace

PacoteXlsx::PacoteXlsx(const std::filesystem::path& arquivo, const LimitesXlsx& limites)
    : limites_(limites) {
  int erro = 0;
  zip_ = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
  if (zip_ == nullptr) {
    if (erro == ZIP_ER_NOENT || erro == ZIP_ER_OPEN || erro == ZIP_ER_READ) {
      throw FalhaArquivo(std::string("Não foi possível abrir o arquivo "_cp) +
                         Utf8ParaCp1252(arquivo.string()) + ".");
    }
    throw FalhaFormato(erro == ZIP_ER_NOZIP ? MotivoNaoZip(arquivo) : MotivoZip(erro));
  }
}

PacoteXlsx::PacoteXlsx(std::string_view bytes, const LimitesXlsx& limites) : limites_(limites) {
  zip_error_t erro;
  zip_error_init(&erro);
  zip_source_t* origem = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &erro);
  if (origem == nullptr) {
    int codigo = zip_error_code_zip(&erro);
    zip_error_fini(&erro);
    throw FalhaFormato(MotivoZip(codigo));
  }
  zip_ = zip_open_from_source(origem, ZIP_RDONLY, &erro);
  if (zip_ == nullptr) {
    int codigo = zip_error_code_zip(&erro);
    zip_error_fini(&erro);
    zip_source_free(origem);
    throw FalhaFormato(MotivoZip(codigo));
  }
  zip_error_fini(&erro);
}

PacoteXlsx::~PacoteXlsx() {
  if (zip_ != nullptr) zip_discard(zip_);
}

std::unique_ptr<PacoteXlsx::Parte> PacoteXlsx::Abre(const std::string& nome) {
  zip_int64_t indice = zip_name_locate(zip_, nome.c_str(), ZIP_FL_NOCASE);
  if (indice < 0) return nullptr;
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_stat_index(zip_, static_cast<zip_uint64_t>(indice), 0, &info) != 0) {
    throw FalhaFormato(MotivoZip(zip_error_code_zip(zip_get_error(zip_))));
  }
  zip_file_t* arquivo = zip_fopen_index(zip_, static_cast<zip_uint64_t>(indice), 0);
  if (arquivo == nullptr) {
    throw FalhaFormato(MotivoZip(zip_error_code_zip(zip_get_error(zip_))));
  }
  uint64_t comprimido = (info.valid & ZIP_STAT_COMP_SIZE) != 0 ? info.comp_size : 0;
  return std::make_unique<Parte>(*this, arquivo, nome, comprimido);
}

PacoteXlsx::Parte::Parte(PacoteXlsx& pacote, zip_file_t* arquivo, std::string nome,
                         uint64_t comprimido)
    : pacote_(pacote), arquivo_(arquivo), nome_(std::move(nome)), comprimido_(comprimido) {}

PacoteXlsx::Parte::~Parte() {
  zip_fclose(arquivo_);
}

std::size_t PacoteXlsx::Parte::Le(char* destino, std::size_t maximo) {
  zip_int64_t n = zip_fread(arquivo_, destino, maximo);
  if (n < 0) {
    throw FalhaFormato(MotivoZip(zip_error_code_zip(zip_file_get_error(arquivo_))) + " na parte " +
                       Utf8ParaCp1252(nome_));
  }
  const LimitesXlsx& limites = pacote_.limites_;
  lidos_ += static_cast<uint64_t>(n);
  pacote_.total_ += static_cast<uint64_t>(n);
  auto parte = [this] { return "a parte " + Utf8ParaCp1252(nome_); };
  if (lidos_ > limites.maximoPorParte) {
    throw FalhaFormato(parte() + " passa de " + Megabytes(limites.maximoPorParte) +
                       " descomprimida");
  }
  if (pacote_.total_ > limites.maximoTotal) {
    throw FalhaFormato(std::string("o pacote passa de "_cp) + Megabytes(limites.maximoTotal) +
                       " descomprimido");
  }
  if (lidos_ > limites.folgaRazao &&
      lidos_ / std::max<uint64_t>(comprimido_, 1) > limites.razaoMaxima) {
    throw FalhaFormato(parte() + std::string(" se expande mais de "_cp) +
                       std::to_string(limites.razaoMaxima) +
                       std::string(" vezes ao ser descomprimida (bomba de compressão)"_cp));
  }
  return static_cast<std::size_t>(n);
}

}  // namespace versalto
