// Drawing the rows and column heads of the list screens.
#include "screen/row_fields.h"

namespace qv {

void writeRowFields(TextConsole& console, const RowFields& fields) {
  for (const RowField& field : fields) {
    console.tabTo(field.column);
    console.writeText(field.text);
  }
}

void writePlacedTexts(TextConsole& console, std::span<const PlacedText> texts) {
  for (const PlacedText& placed : texts) {
    console.tabTo(placed.column);
    console.writeText(placed.text);
  }
}

}  // namespace qv
