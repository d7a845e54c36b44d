// The session script: greeting, level queries, the login parser, ping, disconnect and scripted
// replies, each request recorded.
#include "tests/peer/session_script.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>

namespace peer {

namespace {

void Append(Bytes& ioBytes, uint64_t inValue, size_t inWidth) {
  for (size_t i = inWidth; i-- > 0;) ioBytes.push_back(static_cast<uint8_t>(inValue >> (8 * i)));
}

std::string Hex(uint32_t inValue) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", inValue);
  return text;
}

std::string Narrow(const WireString& inText) {
  if (inText.singleByte) return inText.narrow;
  std::string narrow;
  for (char16_t unit : inText.wide) narrow.push_back(static_cast<char>(unit & 0xFF));
  return narrow;
}

}  // namespace

uint16_t ExpectedLoginLevel(uint16_t inServerVersion) {
  const uint16_t v = inServerVersion;
  if (v == 0x300) return 0x300;
  if (v >= 0x378) return 0x378;
  if (v >= 0x373) return v;
  if (v >= 0x368) return 0x368;
  if (v >= 0x363) return v;
  if (v >= 0x352) return 0x352;
  return 0x310;
}

std::string Md5Hex(const std::string& inText) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(inText.data(), inText.size(), digest, &length, EVP_md5(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return hex;
}

SessionSettings DemoSession() {
  SessionSettings settings;
  settings.connectionId = 0x2A;
  settings.user.reset();
  settings.password = "demo";
  return settings;
}

// Short form (level 0x300): encoding, i16 1, user, password, reserved. Every other level:
// encoding, i16 1, user, 32 digest bytes, reserved, from 0x363 an i64, from 0x375 an i16.
LoginFields ReadLogin(const Frame& inFrame, bool inWideIds) {
  LoginFields fields;
  fields.level = inFrame.version;
  ParamReader reader(inFrame.params, inWideIds);
  uint16_t expectedCount = 5;
  try {
    const WireString encoding = reader.Str();
    if (!encoding.singleByte) fields.problems.push_back("encoding is not single-byte text");
    fields.encoding = Narrow(encoding);
    fields.one = static_cast<int16_t>(reader.U16());
    if (fields.one != 1) fields.problems.push_back("second field is not 1");
    fields.user = reader.Str();
    if (fields.level == 0x300) {
      fields.password = reader.Str();
    } else {
      const Bytes digest = reader.Raw(32);
      fields.digest.assign(digest.begin(), digest.end());
    }
    fields.reserved = reader.Str();
    if (!Narrow(fields.reserved).empty()) fields.problems.push_back("reserved text is not empty");
    if (fields.level != 0x300 && fields.level >= 0x363) {
      fields.queryMilliseconds = static_cast<int64_t>(reader.U64());
      ++expectedCount;
    }
    if (fields.level != 0x300 && fields.level >= 0x375) {
      fields.tlsTimeout = static_cast<int16_t>(reader.U16());
      ++expectedCount;
    }
  } catch (const CodecError& error) {
    fields.problems.push_back(std::string("login cut short: ") + error.what());
  }
  if (reader.left() != 0) fields.problems.push_back(std::to_string(reader.left()) + " bytes left over");
  if (inFrame.paramCount != expectedCount) {
    fields.problems.push_back("parameter count " + std::to_string(inFrame.paramCount) +
                              ", expected " + std::to_string(expectedCount));
  }
  return fields;
}

SessionScript::SessionScript(SessionSettings inSettings) : mSettings(std::move(inSettings)) {}

bool SessionScript::WideIds() const {
  return mSettings.greeting == SessionSettings::Greeting::kWideId64;
}

Bytes SessionScript::Greeting() const {
  Bytes bytes;
  switch (mSettings.greeting) {
    case SessionSettings::Greeting::kId32:
      Append(bytes, static_cast<uint32_t>(mSettings.connectionId), 4);
      break;
    case SessionSettings::Greeting::kWideId64:
      Append(bytes, kGreetingWideIds, 4);
      Append(bytes, mSettings.connectionId, 8);
      break;
    case SessionSettings::Greeting::kRefuse:
      Append(bytes, kGreetingRefused, 4);
      break;
    case SessionSettings::Greeting::kSilent:
      break;
  }
  return bytes;
}

Bytes SessionScript::Reply(uint32_t inCode, const ParamWriter& inParams, uint16_t inVersion,
                           std::optional<uint64_t> inTarget) const {
  return EncodePlain(inParams.ToFrame(inTarget.value_or(mSettings.connectionId), inCode, inVersion),
                     WideIds());
}

// The server's error: u32 code, then a String message unless the code is 0x2C000.
Bytes SessionScript::Error(uint32_t inCode, const std::string& inMessage) const {
  ParamWriter params(WideIds());
  params.U32(inCode);
  if (inCode != kInvalidCharset) params.StrA(inMessage);
  return Reply(kErrorReply, params, 0x378);
}

SessionScript::Answer SessionScript::Handle(const Decoded& inRequest) {
  const Frame& frame = inRequest.frame;
  mRequests.push_back({frame.command, frame.target, frame.version, frame.paramCount, frame.params});
  const uint16_t headerLevel = std::min<uint16_t>(mSettings.serverVersion, 0x378);
  ParamWriter none(WideIds());
  switch (frame.command) {
    case kProtocolLevel:
      switch (mSettings.levelAnswer) {
        case SessionSettings::LevelAnswer::kParameter: {
          ParamWriter level(WideIds());
          level.I16(static_cast<int16_t>(mSettings.serverVersion));
          return {Reply(kReplyOk, level, 0x300)};
        }
        case SessionSettings::LevelAnswer::kHeaderOnly:
          return {Reply(kReplyOk, none, mSettings.serverVersion)};
        case SessionSettings::LevelAnswer::kError:
          return {Error(0x80001, "Unknown method.")};
      }
      break;
    case kVersionText: {
      ParamWriter text(WideIds());
      text.StrA(mSettings.versionText);
      return {Reply(kReplyOk, text, 0x300)};
    }
    case kLogin:
      return Login(frame);
    case kPing:
      if (mSettings.closeOnPing) return {{}, true};
      return {Reply(kReplyOk, none, 0x300)};
    case kDisconnect:
      return {{}, true};
    default:
      break;
  }
  ScriptedReply fromTable;
  const ScriptedReply* scripted = &fromTable;
  if (mSettings.methods) {
    fromTable = mSettings.methods(mRequests.back(), WideIds());
  } else {
    const auto found = mSettings.replies.find(frame.command);
    if (found == mSettings.replies.end()) {
      return {Error(0x80002, "Unexpected request " + Hex(frame.command) + ".")};
    }
    scripted = &found->second;
  }
  if (scripted->errorCode != 0) return {Error(scripted->errorCode, scripted->errorMessage)};
  return {Reply(scripted->command, scripted->params, headerLevel, scripted->target)};
}

// Checks the login by its level, then accepts or refuses it as a server would. A login that
// breaks its form is refused too, with the problems as the message.
SessionScript::Answer SessionScript::Login(const Frame& inFrame) {
  LoginFields fields = ReadLogin(inFrame, WideIds());
  const uint16_t expected = ExpectedLoginLevel(mSettings.serverVersion);
  if (fields.level != expected) {
    fields.problems.push_back("login level " + Hex(fields.level) + ", expected " + Hex(expected));
  }
  bool accepted = fields.problems.empty() && mSettings.loginErrorCode == 0 &&
                  (!mSettings.user || Narrow(fields.user) == *mSettings.user);
  if (accepted && mSettings.password) {
    accepted = fields.level == 0x300 ? Narrow(fields.password) == *mSettings.password
                                     : fields.digest == Md5Hex(*mSettings.password);
  }
  const std::vector<std::string> problems = fields.problems;
  mLogin = std::move(fields);
  if (!problems.empty()) {
    std::string message;
    for (const std::string& problem : problems) message += problem + "; ";
    return {Error(0x80003, message)};
  }
  if (!accepted) {
    return {Error(mSettings.loginErrorCode ? mSettings.loginErrorCode : kWrongLogin,
                  mSettings.loginErrorCode ? mSettings.loginErrorMessage : "Wrong user or password.")};
  }
  ParamWriter params(WideIds());
  if (mSettings.serverVersion >= 0x364) params.U16(mSettings.notificationPort);
  return {Reply(kReplyOk, params, std::min<uint16_t>(mSettings.serverVersion, 0x378))};
}

}  // namespace peer
