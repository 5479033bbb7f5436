// Numbers as text, free of the process locale.
//
// Every number that Tasklume prints (KML file, summary lines) and every number
// it reads from a flight plan goes through this unit. It is written on
// std::to_chars and std::from_chars so that the "," decimal separator of a
// locale set by the window toolkit can never reach a file or a log line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace u_Number {

// X in fixed notation with Decimals digits after the point, at least Width
// characters wide (left-padded with spaces, never cut).
// The magnitude is rounded half away from zero on the exact binary value
// (2.5 -> "3", -2.5 -> "-3", 0.25 with one decimal -> "0.3"); at most 18
// significant digits are produced, further positions are written as "0".
// A negative X keeps its "-" even when it rounds to zero ("-0"). No "+", no
// grouping, no exponent. NaN gives "Nan", infinities "+Inf" and "-Inf".
// REQUIRES: 0 <= Decimals <= 30.
std::string FormatFixed(double x, int width, int decimals);

// Appends FormatFixed(X, Width, Decimals) to Out, which spares the caller a
// string of its own per number.
// REQUIRES: 0 <= Decimals <= 30.
void AppendFixed(std::string& out, double x, int width, int decimals);

// Reads Text as a flight plan number: optional spaces, an optional sign,
// digits with an optional "." and fraction digits, an optional exponent
// ("E" or "e", an optional sign, digits), optional spaces.
// Returns nullopt for any other text (an empty one, "12,5", "1e") and for a
// magnitude too large for a double; a magnitude too small becomes zero.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace u_Number
