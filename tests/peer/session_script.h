// The peer's session: what a server says and checks from the greeting to the goodbye. It turns
// each request frame into the answer a scripted server gives, and records every request and the
// login's fields, so that a test can read the conversation back.
//
// The session speaks: the greeting (u32 id, 0x64646464 then a u64 id, or 0xDDDDDDDD), system
// method 16 (the protocol level) and the older version query 0xA7A66153, the login (system
// method 1, every field checked by its level), ping (3), disconnect (2), and scripted replies
// or errors for any other command.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/peer/wire_codec.h"

namespace peer {

inline constexpr uint32_t kReplyOk = 79;
inline constexpr uint32_t kErrorReply = 0x45;  // any code but 79 carries an error
inline constexpr uint32_t kGreetingRefused = 0xDDDDDDDD;
inline constexpr uint32_t kGreetingWideIds = 0x64646464;
inline constexpr uint32_t kLogin = 1;
inline constexpr uint32_t kDisconnect = 2;
inline constexpr uint32_t kPing = 3;
inline constexpr uint32_t kProtocolLevel = 16;
inline constexpr uint32_t kVersionText = 0xA7A66153;
inline constexpr uint32_t kInvalidCharset = 0x2C000;  // an error that carries no message
inline constexpr uint32_t kWrongLogin = 0x80004;     // the refusal of a wrong user or password

// The header level a client logs in with, by the server's version.
uint16_t ExpectedLoginLevel(uint16_t inServerVersion);

// A reply the script gives to a command: code 79 with parameters, or the server's error.
struct ScriptedReply {
  uint32_t errorCode = 0;  // 0: an ordinary reply (79) carrying params
  std::string errorMessage;
  ParamWriter params = ParamWriter(false);
  std::optional<uint64_t> target = std::nullopt;  // the reply header's target; the connection id by default
  uint32_t command = 79;  // the reply's code: 79, or another such as 15 for a file chunk
};

struct Request;

struct SessionSettings {
  enum class Greeting { kId32, kWideId64, kRefuse, kSilent };
  Greeting greeting = Greeting::kId32;
  uint64_t connectionId = 0x1234;  // 0 is sent as such (a client must refuse it)
  // Not 0: the greeting goes out one byte at a time, this long apart (a server that trickles).
  std::chrono::milliseconds greetingGap{0};

  uint16_t serverVersion = 0x378;
  // How system method 16 is answered: the level as one i16 parameter; only in the reply
  // header (no parameter); or with an error, so that the client asks the older query, which is
  // answered with versionText.
  enum class LevelAnswer { kParameter, kHeaderOnly, kError };
  LevelAnswer levelAnswer = LevelAnswer::kParameter;
  std::string versionText = "3.6.0";

  // The login: the credentials the server accepts (none given: any), and a refusal.
  std::optional<std::string> user = std::string("demo");
  std::optional<std::string> password = std::string("demo");
  uint32_t loginErrorCode = 0;  // not 0: the login is refused with this code
  std::string loginErrorMessage = "Login refused.";
  uint16_t notificationPort = 0;  // in the login reply from server version 0x364

  bool closeOnPing = false;  // the server goes away instead of answering a ping
  std::map<uint32_t, ScriptedReply> replies;  // answers to other commands
  // When set, answers every other command in place of `replies` (a method table).
  std::function<ScriptedReply(const Request&, bool inWideIds)> methods;
};

// One request as the peer received it.
struct Request {
  uint32_t command = 0;
  uint64_t target = 0;
  uint16_t version = 0;
  uint16_t paramCount = 0;
  Bytes params;
};

// The login's fields as the peer read them, and what was wrong with them.
struct LoginFields {
  uint16_t level = 0;
  std::string encoding;
  int16_t one = 0;
  WireString user;
  WireString password;  // the short form (level 0x300)
  std::string digest;   // 32 bytes in every other form
  WireString reserved;
  std::optional<int64_t> queryMilliseconds;  // from login level 0x363
  std::optional<int16_t> tlsTimeout;         // from login level 0x375
  std::vector<std::string> problems;         // empty when every field was as its level says
};

class SessionScript {
 public:
  explicit SessionScript(SessionSettings inSettings);

  // The bytes the server sends once the client has connected (none for a silent server).
  Bytes Greeting() const;
  bool WideIds() const;

  struct Answer {
    Bytes bytes;         // the reply frame, or nothing
    bool close = false;  // the server closes the socket (after sending the bytes)
  };
  // Answers one request frame of this session.
  Answer Handle(const Decoded& inRequest);

  const std::vector<Request>& requests() const { return mRequests; }
  const std::optional<LoginFields>& login() const { return mLogin; }

 private:
  Bytes Reply(uint32_t inCode, const ParamWriter& inParams, uint16_t inVersion,
              std::optional<uint64_t> inTarget = std::nullopt) const;
  Bytes Error(uint32_t inCode, const std::string& inMessage) const;
  Answer Login(const Frame& inFrame);

  SessionSettings mSettings;
  std::vector<Request> mRequests;
  std::optional<LoginFields> mLogin;
};

// The demo session that the example client and the ostrana-test-peer program serve: connection
// id 0x2A, level 0x378, any user with the password "demo". A wrong password is refused as a
// server refuses a login: an error reply (code 0x45, not 79) carrying u32 0x80004 and the
// message "Wrong user or password.".
SessionSettings DemoSession();

// Reads a login request's parameters by its level (the frame's header version).
LoginFields ReadLogin(const Frame& inFrame, bool inWideIds);

// The lowercase hexadecimal MD5 of some text, as the login carries a password.
std::string Md5Hex(const std::string& inText);

}  // namespace peer
