/*
 * Holds only compile-time text: the constants are string_views over literals, so passing one on
 * copies nothing and it stays valid for the whole run. The two longer texts embed <*...*>
 * expressions over alias m, with trim taking the padding off column values.
 */
#pragma once
// Titles and stored texts of the service-invoice templates of versions 1.65 and 1.67.
#include <string_view>

namespace upgrade::text {

inline constexpr std::string_view kServiceInvoiceOneLine = "PVM sąskaita faktūra (viena eilutė)";
inline constexpr std::string_view kServiceInvoiceOneLineText =
    "Automobilio <*trim(m.autma_pav)*> <*trim(m.autmo_pav)*>, valst. Nr. <*trim(m.serh_vnr)*>, variklio remontas";
inline constexpr std::string_view kStaffOutputOneLine = "Darbuotojų išdirbis (viena eilutė)";
inline constexpr std::string_view kItInvoice = "IT paslaugų PVM sąskaita faktūra";
inline constexpr std::string_view kItInvoiceOneLine = "IT paslaugų PVM sąskaita faktūra (viena eilutė)";
inline constexpr std::string_view kItInvoiceOneLineText =
    "Įrenginio <*trim(m.klnir_pav)*> <*trim(m.klnir_modelis)*> remontas";

}  // namespace upgrade::text
