// The localization settings of one server object (a table or a database) as the peer keeps
// them, answering the localizable method ids sent to that object's handle: every setter
// stores what it was sent, every getter answers what is stored.
//
//   peer::MethodTable table;
//   auto settings = peer::ServeLocalizable(table, 0x51);   // the table's handle
//   settings->textEncoding = peer::WireText("UTF-8");
//   table.Serve(sessionSettings);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "tests/peer/method_table.h"
#include "tests/peer/wire_codec.h"

namespace peer {

namespace localizable {
inline constexpr uint32_t kGetParent = 0xC4781FBC;
inline constexpr uint32_t kPutParent = 0x1D44DC8F;
inline constexpr uint32_t kGetProperty6 = 0x69F3E0B1;
inline constexpr uint32_t kPutProperty6 = 0xBB230CE4;
inline constexpr uint32_t kPutProperty6A = 0x3D907E36;
inline constexpr uint32_t kGetAttribute = 0xCDC39AC9;
inline constexpr uint32_t kPutAttribute = 0x240A7928;
inline constexpr uint32_t kGetProperty11 = 0x7A7433AB;
inline constexpr uint32_t kPutProperty11 = 0x135F7383;
inline constexpr uint32_t kPutProperty11A = 0x401EC7BC;
inline constexpr uint32_t kGetTextEncoding = 0x63E71E3D;
inline constexpr uint32_t kPutTextEncoding = 0x33751D0F;
inline constexpr uint32_t kPutTextEncodingA = 0x2EEAC12F;
inline constexpr uint32_t kMethod17 = 0xBC937711;
// The bool getters of slots 18 to 24, in slot order; slot 21 takes an i16.
inline constexpr uint32_t kFlagGetters[] = {0x06AAF381, 0x57BAD3F8, 0xFEF488A2, 0x6AA07BB6,
                                            0xA123CEF1, 0x0E0E0934, 0x954DF78B};
inline constexpr uint32_t kGetProperty21 = 0x6AA07BB6;
}  // namespace localizable

WireString WireText(std::string inText);

// What the object keeps. Touched only on the peer's thread while a session runs.
struct LocalizableSettings {
  WireString property6;
  WireString property11;
  WireString textEncoding;
  std::map<int16_t, int16_t> attributes;  // an unknown code answers -1
  uint64_t parent = 0;                    // the handle get_ParentLocalizable answers
  bool parentFlag = false;
  int16_t method17 = 0;
  bool flags[7] = {};                     // slots 18 to 24; slot 21 answers flags[3] for any i16
};

// Enters every localizable method id on the handle; the settings are shared with the entries.
std::shared_ptr<LocalizableSettings> ServeLocalizable(MethodTable& ioTable, uint64_t inHandle);

}  // namespace peer
