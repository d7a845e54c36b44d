// The peer's localizable object: one entry per localizable method id on one handle.
#include "tests/peer/localizable_methods.h"

namespace peer {

namespace {

void PutText(ParamWriter& ioReply, const WireString& inText) {
  if (inText.singleByte) {
    ioReply.StrA(inText.narrow);
  } else {
    ioReply.StrW(inText.wide);
  }
}

}  // namespace

WireString WireText(std::string inText) {
  WireString text;
  text.narrow = std::move(inText);
  return text;
}

std::shared_ptr<LocalizableSettings> ServeLocalizable(MethodTable& ioTable, uint64_t inHandle) {
  using namespace localizable;
  auto settings = std::make_shared<LocalizableSettings>();
  // Each entry holds the settings with it.
  auto keep = [settings](auto inBuilder) {
    return [settings, inBuilder](ParamReader& ioRequest, ParamWriter& outReply) {
      inBuilder(*settings, ioRequest, outReply);
    };
  };
  auto text = [&](uint32_t inGetter, uint32_t inSetter, uint32_t inSetterA, WireString LocalizableSettings::*inField) {
    ioTable.On(inHandle, inGetter, keep([inField](LocalizableSettings& ioS, ParamReader&, ParamWriter& outReply) {
      PutText(outReply, ioS.*inField);
    }));
    for (uint32_t setter : {inSetter, inSetterA}) {
      ioTable.On(inHandle, setter, keep([inField](LocalizableSettings& ioS, ParamReader& ioRequest, ParamWriter&) {
        ioS.*inField = ioRequest.Str();
      }));
    }
  };
  text(kGetProperty6, kPutProperty6, kPutProperty6A, &LocalizableSettings::property6);
  text(kGetProperty11, kPutProperty11, kPutProperty11A, &LocalizableSettings::property11);
  text(kGetTextEncoding, kPutTextEncoding, kPutTextEncodingA, &LocalizableSettings::textEncoding);

  ioTable.On(inHandle, kGetParent, keep([](LocalizableSettings& ioS, ParamReader&, ParamWriter& outReply) {
    outReply.Id(ioS.parent);
  }));
  ioTable.On(inHandle, kPutParent, keep([](LocalizableSettings& ioS, ParamReader& ioRequest, ParamWriter&) {
    ioS.parent = ioRequest.Id();
    ioS.parentFlag = ioRequest.Bool();
  }));
  ioTable.On(inHandle, kGetAttribute, keep([](LocalizableSettings& ioS, ParamReader& ioRequest, ParamWriter& outReply) {
    const auto found = ioS.attributes.find(static_cast<int16_t>(ioRequest.U16()));
    outReply.I16(found != ioS.attributes.end() ? found->second : -1);
  }));
  ioTable.On(inHandle, kPutAttribute, keep([](LocalizableSettings& ioS, ParamReader& ioRequest, ParamWriter&) {
    const auto code = static_cast<int16_t>(ioRequest.U16());
    ioS.attributes[code] = static_cast<int16_t>(ioRequest.U16());
  }));
  ioTable.On(inHandle, kMethod17, keep([](LocalizableSettings& ioS, ParamReader& ioRequest, ParamWriter&) {
    ioS.method17 = static_cast<int16_t>(ioRequest.U16());
  }));
  for (size_t i = 0; i < std::size(kFlagGetters); ++i) {
    ioTable.On(inHandle, kFlagGetters[i], keep([i](LocalizableSettings& ioS, ParamReader& ioRequest, ParamWriter& outReply) {
      if (kFlagGetters[i] == kGetProperty21) ioRequest.U16();
      outReply.Bool(ioS.flags[i]);
    }));
  }
  return settings;
}

}  // namespace peer
