/*
 * Scans XML from a FonteBytes through one growing buffer. pos_ marks the start of the token being
 * read and fim_ the end of the bytes loaded. Proximo looks at the bytes at pos_ to pick an end
 * tag, a skipped comment or processing instruction, a CDATA section, a start tag or a text run.
 * Each case finds the token's end, calling Recarrega until the whole token is loaded, then moves
 * pos_ past it. Offsets are kept relative to pos_ because Recarrega moves and reallocates the
 * bytes. For the same reason, names, attributes and texts are views that last only until the next
 * Proximo.
 */
#include "source/xlsx/EscanerXml.h"

#include <algorithm>
#include <cstring>

#include "support/Erros.h"
#include "support/Texto.h"

namespace versalto {

namespace {

bool EhEspaco(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Keeps what follows the last colon: "x:row" gives "row", and a name without a colon is unchanged.
std::string_view SemPrefixo(std::string_view nome) {
  std::size_t doisPontos = nome.rfind(':');
  return doisPontos == std::string_view::npos ? nome : nome.substr(doisPontos + 1);
}

bool EhDeclaracaoDeNamespace(std::string_view nome) {
  return nome == "xmlns" || nome.starts_with("xmlns:");
}

}  // namespace

EscanerXml::EscanerXml(FonteBytes& fonte, std::string nomeParte, std::size_t maximoToken,
                       std::size_t bloco)
    : fonte_(fonte),
      nomeParte_(Utf8ParaCp1252(nomeParte)),
      maximoToken_(maximoToken),
      bloco_(std::max<std::size_t>(bloco, 16)) {
  // bloco_ was raised to at least 16, which keeps the half-block threshold and the growth step of
  // Recarrega above zero.
  buf_.resize(bloco_);
  atributos_.reserve(16);
}

void EscanerXml::Malformado() const {
  throw FalhaFormato("XML malformado na parte " + nomeParte_);
}

// Keeps the bytes from pos_ on (the token being read), moving them to the start, and reads the
// next block after them; grows the buffer when the token fills it.
bool EscanerXml::Recarrega() {
  if (eof_) return false;
  if (pos_ > 0) {
    // memmove because source and destination overlap when the token is longer than pos_.
    std::memmove(buf_.data(), buf_.data() + pos_, fim_ - pos_);
    fim_ -= pos_;
    pos_ = 0;
  }
  // The buffer grows only when less than half a block is free after compaction, and each growth at
  // least doubles it. The token limit is checked only here, when the bytes kept exceed
  // maximoToken_.
  if (buf_.size() - fim_ < bloco_ / 2) {
    if (fim_ > maximoToken_) {
      throw FalhaFormato("elemento XML grande demais na parte " + nomeParte_);
    }
    buf_.resize(buf_.size() + std::max(bloco_, buf_.size()));
  }
  // The source may return fewer bytes than asked. 0 ends the input for good, and eof_ makes later
  // calls return false without reading.
  std::size_t n = fonte_.Le(buf_.data() + fim_, buf_.size() - fim_);
  if (n == 0) {
    eof_ = true;
    return false;
  }
  fim_ += n;
  return true;
}

// Offset from pos_ of the next `alvo` at or after pos_ + desde, reading on as needed.
std::size_t EscanerXml::Procura(std::size_t desde, std::string_view alvo) {
  std::size_t k = desde;
  for (;;) {
    if (pos_ + k < fim_) {
      std::string_view janela(buf_.data() + pos_ + k, fim_ - pos_ - k);
      std::size_t achado = janela.find(alvo);
      if (achado != std::string_view::npos) return k + achado;
      std::size_t disponivel = fim_ - pos_;
      // The next search resumes alvo.size() - 1 bytes before the end, so a target split by a
      // reload is still found. With 100 bytes loaded and "-->" sought, it resumes at offset 98.
      k = std::max(k, disponivel >= alvo.size() ? disponivel - alvo.size() + 1 : 0);
    }
    // A target still missing at the end of input makes the part malformed.
    if (!Recarrega()) Malformado();
  }
}

// Offset from pos_ of the ">" that ends the start tag at pos_ (a ">" inside a quoted attribute
// value does not end it).
std::size_t EscanerXml::FimDaAbertura() {
  // Starts after the "<", as an offset from pos_ so it survives compaction.
  std::size_t k = 1;
  char aspas = 0;
  for (;;) {
    for (; pos_ + k < fim_; ++k) {
      char c = buf_[pos_ + k];
      if (aspas != 0) {
        if (c == aspas) aspas = 0;
      } else if (c == '"' || c == '\'') {
        aspas = c;
      } else if (c == '>') {
        return k;
      } else if (c == '<') {
        // A "<" outside quotes means the start tag was never closed.
        Malformado();
      }
    }
    if (!Recarrega()) Malformado();
  }
}

void EscanerXml::LeAbertura(std::size_t fim) {
  const char* p = buf_.data() + pos_ + 1;
  const char* e = buf_.data() + pos_ + fim;
  // A "/" before ">" marks a self-closing element. It is cut off the attribute span, and its
  // Fechamento comes on the next Proximo.
  bool vazio = e > p && e[-1] == '/';
  if (vazio) --e;
  const char* inicioNome = p;
  while (p < e && !EhEspaco(*p))
    ++p;
  if (p == inicioNome) Malformado();
  nome_ = SemPrefixo(std::string_view(inicioNome, static_cast<std::size_t>(p - inicioNome)));
  atributos_.clear();
  for (;;) {
    while (p < e && EhEspaco(*p))
      ++p;
    if (p == e) break;
    const char* inicioAtr = p;
    while (p < e && *p != '=' && !EhEspaco(*p))
      ++p;
    std::string_view nomeAtr(inicioAtr, static_cast<std::size_t>(p - inicioAtr));
    while (p < e && EhEspaco(*p))
      ++p;
    if (p == e || *p != '=' || nomeAtr.empty()) Malformado();
    ++p;
    while (p < e && EhEspaco(*p))
      ++p;
    if (p == e || (*p != '"' && *p != '\'')) Malformado();
    char aspas = *p++;
    // Bounded by e, so a missing closing quote fails instead of reading past the tag.
    const char* fecha =
        static_cast<const char*>(std::memchr(p, aspas, static_cast<std::size_t>(e - p)));
    if (fecha == nullptr) Malformado();
    if (!EhDeclaracaoDeNamespace(nomeAtr)) {
      atributos_.push_back(
          {SemPrefixo(nomeAtr), std::string_view(p, static_cast<std::size_t>(fecha - p))});
    }
    p = fecha + 1;
  }
  pos_ += fim + 1;
  fechamentoPendente_ = vazio;
}

EscanerXml::Evento EscanerXml::LeTexto() {
  std::size_t k = 0;
  for (;;) {
    // Resumes at k, so bytes already scanned before a reload are not scanned again.
    const void* lt = std::memchr(buf_.data() + pos_ + k, '<', fim_ - pos_ - k);
    if (lt != nullptr) {
      std::size_t fim = static_cast<std::size_t>(static_cast<const char*>(lt) - buf_.data());
      texto_ = std::string_view(buf_.data() + pos_, fim - pos_);
      pos_ = fim;
      break;
    }
    k = fim_ - pos_;
    // At the end of input, text with no "<" after it is returned whole.
    if (!Recarrega()) {
      texto_ = std::string_view(buf_.data() + pos_, fim_ - pos_);
      pos_ = fim_;
      break;
    }
  }
  cru_ = false;
  return Evento::Texto;
}

EscanerXml::Evento EscanerXml::Proximo() {
  if (fechamentoPendente_) {
    fechamentoPendente_ = false;
    return Evento::Fechamento;
  }
  if (inicio_) {
    inicio_ = false;
    // The UTF-8 byte order mark is skipped only at the start of the document.
    while (fim_ - pos_ < 3 && Recarrega()) {
    }
    if (fim_ - pos_ >= 3 && std::memcmp(buf_.data() + pos_, "\xEF\xBB\xBF", 3) == 0) pos_ += 3;
  }
  for (;;) {
    if (pos_ == fim_ && !Recarrega()) return Evento::Fim;
    if (buf_[pos_] != '<') return LeTexto();
    // Up to 9 bytes are loaded so "<![CDATA[" can be recognised; fewer are accepted at the end of
    // input.
    while (fim_ - pos_ < 9 && Recarrega()) {
    }
    if (fim_ - pos_ < 2) Malformado();
    std::string_view inicio(buf_.data() + pos_, std::min<std::size_t>(9, fim_ - pos_));
    if (inicio[1] == '/') {
      std::size_t f = Procura(2, ">");
      std::string_view nome(buf_.data() + pos_ + 2, f - 2);
      while (!nome.empty() && EhEspaco(nome.back()))
        nome.remove_suffix(1);
      nome_ = SemPrefixo(nome);
      pos_ += f + 1;
      return Evento::Fechamento;
    }
    if (inicio[1] == '?') {
      pos_ += Procura(2, "?>") + 2;
      continue;
    }
    if (inicio.starts_with("<!--")) {
      pos_ += Procura(4, "-->") + 3;
      continue;
    }
    if (inicio.starts_with("<![CDATA[")) {
      std::size_t f = Procura(9, "]]>");
      texto_ = std::string_view(buf_.data() + pos_ + 9, f - 9);
      cru_ = true;
      pos_ += f + 3;
      return Evento::Texto;
    }
    // Every other markup beginning "<!" is refused, not only a DOCTYPE.
    if (inicio[1] == '!') {
      std::string motivo = "a parte " + nomeParte_;
      motivo += " traz uma declaração de DTD, que não é aceita"_cp;
      throw FalhaFormato(motivo);
    }
    LeAbertura(FimDaAbertura());
    return Evento::Abertura;
  }
}

std::optional<std::string_view> EscanerXml::Atributo(std::string_view nomeLocal) const {
  for (const Atr& a : atributos_) {
    // Compared here, not by a call: a cell asks for its attributes three times.
    if (a.nome.size() == nomeLocal.size() &&
        std::equal(a.nome.begin(), a.nome.end(), nomeLocal.begin())) {
      return a.valor;
    }
  }
  return std::nullopt;
}

}  // namespace versalto
