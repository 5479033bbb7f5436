// The ANSI code page: the 8-bit character set of Windows programs, in which
// the simulator saves flight plans and which names the turnpoints that are
// not UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace u_AnsiCodePage {

// The characters of Bytes read in the ANSI code page. On Windows that is the
// code page in use (MultiByteToWideChar with CP_ACP), so that a name saved on
// a Central European or Greek Windows reads as it was typed there. Linux has
// none; there it is Windows-1252, whose five undefined bytes 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D become the C1 controls of the same number.
// Never throws but for lack of memory.
std::u32string Decode(std::string_view bytes);

}  // namespace u_AnsiCodePage
