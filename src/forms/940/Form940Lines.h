// Form940Lines: the outlet names of the Form 940 lines, shared by the figures, the window and the printing.
#pragma once

namespace Form940Lines {

inline constexpr char line3[] = "numericTextBox_Part2_TotalPaymentsToAllEmployees";
inline constexpr char line4[] = "numericTextBox_Part2_PaymentsExemptFromFUTA";
inline constexpr char line5[] = "numericTextBox_Part2_PaymentsExcessOf7000";
inline constexpr char line6[] = "numericTextBox_Part2_Subtotal";
inline constexpr char line7[] = "numericTextBox_Part2_TotalTaxableFUTA";
inline constexpr char line8[] = "numericTextBox_Part2_FUTATaxBeforeAdjustment";
inline constexpr char line9[] = "numericTextBox_Part3_Box9";
inline constexpr char line10[] = "numericTextBox_Part3_Box10";
inline constexpr char line11[] = "numericTextBox_Part3_Box11";
inline constexpr char line12[] = "numericTextBox_Part4_TotalFUTAAfterAdjustment";
inline constexpr char line13[] = "numericTextBox_Part4_FUTATaxDepositedForTheYear";
inline constexpr char line14[] = "numericTextBox_Part4_BalanceDue";
inline constexpr char line15[] = "numericTextBox_Part4_Overpayment";
inline constexpr char line16a[] = "numericTextBox_Part5_Box16a";
inline constexpr char line16b[] = "numericTextBox_Part5_Box16b";
inline constexpr char line16c[] = "numericTextBox_Part5_Box16c";
inline constexpr char line16d[] = "numericTextBox_Part5_Box16d";
inline constexpr char line17[] = "numericTextBox_Part5_TotalTaxLiabilityForTheYear";
inline constexpr char stateLetter1[] = "textBox_Part1_StateAbbreviationLetter1";
inline constexpr char stateLetter2[] = "textBox_Part1_StateAbbreviationLetter2";

// Lines 16a to 16d, by quarter.
inline constexpr const char *quarterLines[] = {line16a, line16b, line16c, line16d};

} // namespace Form940Lines
