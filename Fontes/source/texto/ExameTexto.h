#pragma once

// A text source looked through block by block as it is read, so that a file that is no text is
// refused at the first block that shows it, never after the whole file has been read: a null
// character, or a line that no decoding could bring under ArquivoTexto::kTamanhoMaximoLinha.
// It counts the lines as ArquivoTexto breaks them (CR LF, LF, a lone CR; a break at the end adds
// no line) and tells whether the file is to be decoded from UTF-8 (valid UTF-8 with a non-ASCII
// character, or the byte order mark at its start).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace versalto {

class ExameTexto {
 public:
  // `nome` names the file in messages. With `inicios`, the start of every line is put there as
  // its block is looked at, then the file's end: the lines as ArquivoTexto keeps them, for a file
  // that is not decoded.
  explicit ExameTexto(std::string_view nome, std::vector<uint64_t>* inicios = nullptr)
      : nome_(nome), inicios_(inicios) {}

  // The next bytes of the file. Throws FalhaFormato.
  void Bloco(std::string_view bytes);
  // After the last block: what only the whole file can tell. Throws FalhaFormato.
  void Conclui();

  bool Utf8() const { return marca_ || (naoAscii_ && utf8Valido_); }
  int64_t QuantidadeLinhas() const;
  uint64_t Bytes() const { return bytes_; }

 private:
  void FechaLinha(uint64_t comprimento);
  void ConfereLinha(uint64_t comprimento, int64_t numero);
  void ConfereUtf8(std::string_view bytes, bool ascii);

  std::string nome_;
  std::vector<uint64_t>* inicios_;
  uint64_t bytes_ = 0;
  int64_t linhasFechadas_ = 0;
  uint64_t linhaAberta_ = 0;    // bytes of the line not yet ended
  bool linhaNaoAscii_ = false;  // it may hold non-ASCII bytes (it lies in a block that does)
  bool linhaIniciada_ = false;  // its start is in inicios_
  bool crNoFim_ = false;        // the last block ended with a CR: an LF next belongs to it
  bool marca_ = false;
  bool naoAscii_ = false;
  bool utf8Valido_ = true;
  std::string pendente_;  // the unchecked end of a non-ASCII block
  // The first line longer than the limit in bytes, for a file that turns out not to be UTF-8.
  int64_t primeiraLonga_ = 0;
};

}  // namespace versalto
