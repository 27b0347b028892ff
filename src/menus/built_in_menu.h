// The built-in menu records and their loading into the session's menu table.
#pragma once

namespace qv {

struct Session;

// Fills the table from the built-in records and sets rememberedItem to 1.
void loadMenuTable(Session& session);

}  // namespace qv
