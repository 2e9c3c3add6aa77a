/*
 * Tests CamposFormato, which trims outer spaces from a '|'-separated text and splits it like a
 * plain split. Inner spaces and empty fields stay, and a trailing '|' adds an empty last field.
 * Blank text has no fields at all. Building a CamposFormato back from the fields writes the
 * trimmed text again.
 */
#include "transform/CamposFormato.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace versalto {
namespace {

using Campos = std::vector<std::string>;

TEST(CamposFormato, LeOsCamposComoSplit) {
  struct Caso {
    std::string_view texto;
    std::string_view aparado;
    Campos campos;
  };
  for (const Caso& c : {
           // A lone '|' gives two empty fields, while '   ' trims to empty and yields no fields
           // rather than one empty field; only the outer spaces are trimmed, so ' ' between
           // separators survives as a field.
           Caso{"", "", {}},
           Caso{"   ", "", {}},
           Caso{"S", "S", {"S"}},
           Caso{" DMA|S|/||N ", "DMA|S|/||N", {"DMA", "S", "/", "", "N"}},
           Caso{"N||2|", "N||2|", {"N", "", "2", ""}},
           Caso{"|", "|", {"", ""}},
           Caso{"DMA|S| ||N", "DMA|S| ||N", {"DMA", "S", " ", "", "N"}},
       }) {
    CamposFormato f(c.texto);
    EXPECT_EQ(f.Texto(), c.aparado) << c.texto;
    EXPECT_EQ(f.Campos(), c.campos) << c.texto;
    EXPECT_EQ(f.Vazia(), c.campos.empty()) << c.texto;
    // What was read writes the same text.
    EXPECT_EQ(CamposFormato(c.campos).Texto(), c.aparado) << c.texto;
  }
}

TEST(CamposFormato, CampoAusenteEhVazio) {
  // 'S|,' has two fields, so Campo(2) is past the end and reads as empty instead of failing.
  CamposFormato f("S|,");
  EXPECT_EQ(f.Campo(1), ",");
  EXPECT_EQ(f.Campo(2), "");
  EXPECT_EQ(f.Quantidade(), 2u);
}

TEST(CamposFormato, CamposVaziosNaoSaoFormato) {
  // A single empty field counts as no format and equals the one read from an empty text.
  EXPECT_TRUE(CamposFormato(Campos{""}).Vazia());
  EXPECT_EQ(CamposFormato(Campos{""}), CamposFormato(""));
}

}  // namespace
}  // namespace versalto
