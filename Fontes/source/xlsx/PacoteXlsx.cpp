/*
 * Opens a zip package with libzip, from a file or from bytes in memory, and finds parts by name.
 * Each part is streamed through a Parte that reads the entry's raw compressed bytes and inflates
 * them itself with zlib. Doing the inflation here lets Conta see every chunk: it updates the
 * part's CRC, its byte count and the total_ shared on PacoteXlsx, and it refuses a part past the
 * per-part, total or expansion-ratio limits. A Parte holds references to its PacoteXlsx and to a
 * libzip file, so it must not outlive the package.
 */
#include "source/xlsx/PacoteXlsx.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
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
  // Only the first eight bytes are examined. A zip local-header signature means the file starts as
  // a zip that libzip could not read. The other signature is the one that the message ties to the
  // old .xls format or to a password-protected workbook. If the file cannot be opened here, the
  // generic not-a-zip reason is used.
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
  // Whole units of 2^20 bytes, truncated: 1,572,864 bytes give "1 MB".
  return FormataMilhar(static_cast<int64_t>(bytes >> 20)) + " MB";
}

}  // namespace

PacoteXlsx::PacoteXlsx(const std::filesystem::path& arquivo, const LimitesXlsx& limites)
    : limites_(limites) {
  int erro = 0;
  zip_ = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
  if (zip_ == nullptr) {
    // Failing to reach the file is a FalhaArquivo, kept apart from a file that exists but is no
    // valid package.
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
  // With freep 0, libzip does not free the bytes, so they must outlive the package. On an open
  // failure the source is freed here; on success, zip_ holds it.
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

// Names match without regard to case. On a miss, the name is retried with '\' in place of '/', as
// in "xl\workbook.xml". A name with no '/' gets no second try.
int64_t PacoteXlsx::Localiza(const std::string& nome) {
  zip_int64_t indice = zip_name_locate(zip_, nome.c_str(), ZIP_FL_NOCASE);
  if (indice >= 0) return indice;
  std::string windows = nome;
  std::replace(windows.begin(), windows.end(), '/', '\\');
  return windows == nome ? -1 : zip_name_locate(zip_, windows.c_str(), ZIP_FL_NOCASE);
}

bool PacoteXlsx::Tem(const std::string& nome) {
  return Localiza(nome) >= 0;
}

std::unique_ptr<PacoteXlsx::Parte> PacoteXlsx::Abre(const std::string& nome) {
  zip_int64_t indice = Localiza(nome);
  if (indice < 0) return nullptr;
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_stat_index(zip_, static_cast<zip_uint64_t>(indice), 0, &info) != 0) {
    throw FalhaFormato(MotivoZip(zip_error_code_zip(zip_get_error(zip_))));
  }
  if ((info.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && info.encryption_method != ZIP_EM_NONE) {
    throw FalhaFormato(MotivoZip(ZIP_ER_ENCRNOTSUPP));
  }
  // A package part is stored or deflated; other methods are not of the format.
  if ((info.valid & ZIP_STAT_COMP_METHOD) == 0 ||
      (info.comp_method != ZIP_CM_STORE && info.comp_method != ZIP_CM_DEFLATE)) {
    throw FalhaFormato(MotivoZip(ZIP_ER_COMPNOTSUPP));
  }
  // ZIP_FL_COMPRESSED returns the entry's bytes as stored, so libzip neither inflates nor checks
  // them, and Parte does both.
  zip_file_t* arquivo = zip_fopen_index(zip_, static_cast<zip_uint64_t>(indice), ZIP_FL_COMPRESSED);
  if (arquivo == nullptr) {
    throw FalhaFormato(MotivoZip(zip_error_code_zip(zip_get_error(zip_))));
  }
  return std::make_unique<Parte>(*this, arquivo, nome, info);
}

PacoteXlsx::Parte::Parte(PacoteXlsx& pacote, zip_file_t* arquivo, std::string nome,
                         const zip_stat_t& info)
    : pacote_(pacote),
      arquivo_(arquivo),
      nome_(std::move(nome)),
      deflate_(info.comp_method == ZIP_CM_DEFLATE),
      crcEsperado_(info.crc),
      temCrc_((info.valid & ZIP_STAT_CRC) != 0),
      maximo_(pacote.limites_.maximoPorParte),
      crc_(static_cast<uint32_t>(crc32(0, nullptr, 0))) {
  // The limit shrinks to what the compressed size allows: a stored part can hold no more than its
  // size, and a deflated one no more than razaoMaxima times its size, with folgaRazao as a floor.
  // With razaoMaxima 100 and folgaRazao 1,000,000, a 2,000-byte part gets max(1,000,000, 200,000)
  // = 1,000,000.
  if ((info.valid & ZIP_STAT_COMP_SIZE) != 0) {
    const LimitesXlsx& limites = pacote.limites_;
    uint64_t cabe =
        deflate_ ? std::max(limites.folgaRazao,
                            limites.razaoMaxima * std::min<uint64_t>(info.comp_size, maximo_))
                 : info.comp_size;
    maximo_ = std::min(maximo_, cabe);
  }
  if (deflate_) {
    entrada_.resize(64u << 10);
    inflador_ = std::make_unique<z_stream>();
    // Raw deflate data, as zip entries hold it (no zlib header).
    if (inflateInit2(inflador_.get(), -MAX_WBITS) != Z_OK) {
      // A throwing constructor runs no destructor, so the libzip file is closed here.
      zip_fclose(arquivo_);
      throw FalhaFormato(MotivoZip(ZIP_ER_MEMORY));
    }
  }
}

PacoteXlsx::Parte::~Parte() {
  if (deflate_) inflateEnd(inflador_.get());
  zip_fclose(arquivo_);
}

void PacoteXlsx::Parte::Danificada(const std::string& motivo) const {
  throw FalhaFormato(motivo + " na parte " + Utf8ParaCp1252(nome_));
}

std::size_t PacoteXlsx::Parte::Le(char* destino, std::size_t maximo) {
  if (fim_ || maximo == 0) return 0;
  std::size_t n = deflate_ ? Inflando(destino, maximo) : LeArmazenada(destino, maximo);
  // The CRC is compared only on the call that reaches the end, after the earlier bytes were
  // already returned. An entry without a known CRC is not checked.
  if (fim_ && temCrc_ && crc_ != crcEsperado_) Danificada(MotivoZip(ZIP_ER_CRC));
  return n;
}

std::size_t PacoteXlsx::Parte::LeComprimidos(unsigned char* destino, std::size_t maximo) {
  zip_int64_t n = zip_fread(arquivo_, destino, maximo);
  if (n < 0) Danificada(MotivoZip(zip_error_code_zip(zip_file_get_error(arquivo_))));
  comprimidos_ += static_cast<uint64_t>(n);
  return static_cast<std::size_t>(n);
}

std::size_t PacoteXlsx::Parte::LeArmazenada(char* destino, std::size_t maximo) {
  std::size_t n = LeComprimidos(reinterpret_cast<unsigned char*>(destino), maximo);
  if (n == 0) fim_ = true;
  // Stored bytes are counted as both read and compressed, so their ratio stays at 1.
  Conta(destino, n, comprimidos_);
  return n;
}

std::size_t PacoteXlsx::Parte::Inflando(char* destino, std::size_t maximo) {
  // The limits are checked after every step, so that a part is refused within a step of
  // passing them, however large the scanner's buffer.
  constexpr std::size_t kPasso = 64u << 10;
  std::size_t produzidos = 0;
  while (produzidos < maximo && !fim_) {
    if (inflador_->avail_in == 0) {
      std::size_t n = LeComprimidos(entrada_.data(), entrada_.size());
      // The entry's compressed bytes ended before its deflate stream did.
      if (n == 0) Danificada(MotivoZip(ZIP_ER_EOF));
      inflador_->next_in = entrada_.data();
      inflador_->avail_in = static_cast<uInt>(n);
    }
    std::size_t passo = std::min(maximo - produzidos, kPasso);
    inflador_->next_out = reinterpret_cast<unsigned char*>(destino + produzidos);
    inflador_->avail_out = static_cast<uInt>(passo);
    int r = inflate(inflador_.get(), Z_NO_FLUSH);
    if (r == Z_STREAM_END) {
      fim_ = true;
    } else if (r != Z_OK && r != Z_BUF_ERROR) {
      Danificada(MotivoZip(r == Z_MEM_ERROR ? ZIP_ER_MEMORY : ZIP_ER_COMPRESSED_DATA));
    }
    std::size_t n = passo - inflador_->avail_out;
    // The compressed bytes actually consumed are those pulled from the entry minus those still
    // waiting in entrada_.
    Conta(destino + produzidos, n, comprimidos_ - inflador_->avail_in);
    produzidos += n;
  }
  return produzidos;
}

// The checks use running totals after each chunk, so a part is refused on the chunk that first
// crosses a limit. The ratio test starts only past folgaRazao bytes, and it divides integers. With
// razaoMaxima 100, 5,000,000 bytes from 10,000 compressed give 500, so the part is refused. The
// max with 1 keeps the divisor from being zero.
void PacoteXlsx::Parte::Conta(const char* bytes, std::size_t quantidade, uint64_t comprimidos) {
  crc_ = static_cast<uint32_t>(
      crc32(crc_, reinterpret_cast<const Bytef*>(bytes), static_cast<uInt>(quantidade)));
  const LimitesXlsx& limites = pacote_.limites_;
  lidos_ += quantidade;
  pacote_.total_ += quantidade;
  auto parte = [this] { return "a parte " + Utf8ParaCp1252(nome_); };
  if (lidos_ > limites.maximoPorParte) {
    throw FalhaFormato(parte() + " passa de " + Megabytes(limites.maximoPorParte) +
                       " descomprimida");
  }
  if (pacote_.total_ > limites.maximoTotal) {
    throw FalhaFormato(std::string("o pacote passa de "_cp) + Megabytes(limites.maximoTotal) +
                       " descomprimido");
  }
  // Against the compressed bytes inflated so far, not the part's whole size: a part that
  // starts as a bomb and ends in incompressible bytes is refused at its start.
  if (lidos_ > limites.folgaRazao &&
      lidos_ / std::max<uint64_t>(comprimidos, 1) > limites.razaoMaxima) {
    throw FalhaFormato(parte() + std::string(" se expande mais de "_cp) +
                       std::to_string(limites.razaoMaxima) +
                       std::string(" vezes ao ser descomprimida (bomba de compressão)"_cp));
  }
}

}  // namespace versalto
