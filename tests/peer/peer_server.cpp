// The test peer's listener and thread: accepts clients, runs their scripts, keeps the record.
#include "tests/peer/peer_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace peer {

namespace {

// Runs a loopback listener and one thread that serves clients strictly one after another. The
// constructor prepares State and starts Run, which accepts a client, passes it to Serve, closes
// the channel and only then adds the record to the shared list. The accessors therefore see
// finished connections, in the order they were accepted. Two eventfds carry signals to the thread:
// one stops its waits for good, the other ends stalls. Finish waits for the done flag and hands
// back the failures collected on the way.
struct ConnectionRecord {
  Bytes received;
  std::string handshakeError;
  Bytes rawAfterFailedHandshake;
};

// 127.0.0.1 and the port (host order).
sockaddr_in LoopbackAddress(uint16_t inPort) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(inPort);
  return address;
}

int ListenOnLoopback(int inBacklog, uint16_t* ioPort) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  // Lets a fixed port be bound again while old connections on it are still in TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address = LoopbackAddress(*ioPort);
  socklen_t size = sizeof address;
  // With port 0 the system picks a free one at bind, so getsockname must come after it to learn
  // the number handed back through ioPort.
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd, inBacklog) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(fd);
    throw std::runtime_error("the peer cannot listen on 127.0.0.1");
  }
  *ioPort = ntohs(address.sin_port);
  return fd;
}

// A connection of the peer's own that fills a listen queue of backlog 0.
int FillListenQueue(uint16_t inPort) {
  // The connect completes in the kernel without an accept. The queue stays full only while this
  // descriptor is open, which is why State keeps it.
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = LoopbackAddress(inPort);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("the peer cannot fill its listen queue");
  }
  return fd;
}

void CloseIfOpen(int inFd) {
  if (inFd >= 0) close(inFd);
}

}  // namespace

// Shared by the test's thread and the peer's. The script, options, listener and TLS context are
// set before the thread starts, so it uses them without a lock.
struct PeerServer::State {
  Script script;
  PeerOptions options;
  int listenFd = -1;
  int fillerFd = -1;
  int stopFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  int releaseFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  SSL_CTX* tlsContext = nullptr;
  std::thread thread;

  // Guards done, records and failures, which both threads touch.
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::vector<ConnectionRecord> records;
  std::string failures;

  // The thread must have been joined by now, since it polls these descriptors; ~PeerServer does
  // that first.
  ~State() {
    CloseIfOpen(listenFd);
    CloseIfOpen(fillerFd);
    CloseIfOpen(stopFd);
    CloseIfOpen(releaseFd);
    SSL_CTX_free(tlsContext);
  }

  // Takes the mutex itself, so the caller must not hold it. Lines add up, for example "connection
  // 0: no client connected in time".
  void Fail(size_t inConnection, const std::string& inWhat) {
    std::lock_guard<std::mutex> lock(mutex);
    failures += "connection " + std::to_string(inConnection) + ": " + inWhat + "\n";
  }

  // Accepts one client within the bound (or until stopped); -1 after recording why not.
  int Accept(size_t inConnection) {
    pollfd waits[2] = {{listenFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
    // -1 lets poll wait without limit, so that only a client or the stop signal ends it.
    const int wait = options.acceptWithoutBound ? -1 : static_cast<int>(options.bound.count());
    int ready;
    do {
      ready = poll(waits, 2, wait);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0 || waits[1].revents != 0) {
      Fail(inConnection, ready == 0 ? "no client connected in time" : "stopped before a client connected");
      return -1;
    }
    return accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
  }

  void Serve(size_t inConnection, Channel& ioChannel, ConnectionRecord& outRecord) {
    const auto deadline = Clock::now() + options.bound;
    if (options.behaviour == Behaviour::kCloseMidHandshake) {
      uint8_t start[16];
      // Returns once the client has sent its first bytes, so the close comes after the client has
      // started its handshake; Run then closes the channel.
      ioChannel.ReadSome(start, sizeof start, deadline);
      return;
    }
    if (tlsContext != nullptr && !ioChannel.AcceptTls(tlsContext, deadline, &outRecord.handshakeError)) {
      Fail(inConnection, outRecord.handshakeError);
      uint8_t chunk[4096];
      // Keeps reading until the client closes, so a test can see what it sends after the failure,
      // such as an alert. A time-out throws to Run, and the bytes gathered so far stay in the
      // record.
      while (size_t count = ioChannel.ReadSome(chunk, sizeof chunk, deadline)) {
        outRecord.rawAfterFailedHandshake.insert(outRecord.rawAfterFailedHandshake.end(), chunk, chunk + count);
      }
      return;
    }
    Conversation conversation(ioChannel, inConnection, options.bound);
    try {
      script(conversation);
    } catch (...) {
      // The conversation is destroyed as the exception leaves, so its bytes are copied out first;
      // a failed script keeps its record.
      outRecord.received = conversation.received();
      throw;
    }
    outRecord.received = conversation.received();
  }

  void Run() {
    // Writes to a client that has gone fail with EPIPE on this thread instead of raising
    // SIGPIPE; the process's signal dispositions stay as they are.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    for (size_t i = 0; i < options.connections; ++i) {
      const int fd = Accept(i);
      // No client means the end of the run, not of one connection: the remaining ones are not
      // tried, but done is still set below.
      if (fd < 0) break;
      Channel channel(fd, stopFd, releaseFd);
      // Declared outside the try block so that whatever Serve filled in before a failure is still
      // stored.
      ConnectionRecord record;
      try {
        Serve(i, channel, record);
      } catch (const std::exception& failure) {
        Fail(i, failure.what());
      }
      // Closing before the record is added means that a test which sees accepted() grow knows this
      // end is closed. The lock comes later still, as Fail takes the same mutex.
      channel.Close();
      std::lock_guard<std::mutex> lock(mutex);
      records.push_back(std::move(record));
    }
    std::lock_guard<std::mutex> lock(mutex);
    done = true;
    finished.notify_all();
  }
};

PeerServer::PeerServer(Script inScript, PeerOptions inOptions) : mState(std::make_shared<State>()) {
  State& state = *mState;
  state.script = std::move(inScript);
  state.options = inOptions;
  const bool neverAccept = inOptions.behaviour == Behaviour::kNeverAccept;
  mPort = inOptions.port;
  // A backlog of 16 lets clients connect while the thread is busy with an earlier one. mPort goes
  // in as the wanted port and comes back as the real one.
  state.listenFd = ListenOnLoopback(neverAccept ? 0 : 16, &mPort);
  if (neverAccept) {
    state.fillerFd = FillListenQueue(mPort);
    // No thread will run to set this, so Finish would otherwise wait out its whole bound.
    state.done = true;
    return;
  }
  // A peer that closes mid-handshake gets no context, as it reads the client's first bytes raw.
  if (inOptions.tls != nullptr && inOptions.behaviour == Behaviour::kRunScript) {
    state.tlsContext = SSL_CTX_new(TLS_server_method());
    if (state.tlsContext == nullptr ||
        SSL_CTX_use_certificate(state.tlsContext, inOptions.tls->certificate) != 1 ||
        SSL_CTX_use_PrivateKey(state.tlsContext, inOptions.tls->key) != 1) {
      // No thread runs yet, so State's destructor can close the listener and free the context as
      // the exception leaves.
      throw std::runtime_error("the peer cannot use its TLS identity");
    }
  }
  // Started last, after everything it reads is in place. The reference stays good because mState
  // owns the State and the destructor joins the thread before letting go of it.
  state.thread = std::thread([&state] { state.Run(); });
}

PeerServer::~PeerServer() {
  const uint64_t one = 1;
  // Nothing reads the counter back, so the descriptor stays readable and every later wait on it
  // ends too.
  if (write(mState->stopFd, &one, sizeof one) < 0) {
    // An eventfd write fails only when its counter is full, which one write never does.
  }
  // Not joinable when the peer never accepts, as no thread was started.
  if (mState->thread.joinable()) mState->thread.join();
}

void PeerServer::Release() {
  const uint64_t one = 1;
  // The signal is not reset: stalls that begin after this call end at once as well.
  if (write(mState->releaseFd, &one, sizeof one) < 0) {
    // As above.
  }
}

std::string PeerServer::Finish(std::chrono::milliseconds inBound) {
  std::unique_lock<std::mutex> lock(mState->mutex);
  // On a time-out the failures known so far are still returned, with a line of its own for the
  // delay.
  if (!mState->finished.wait_for(lock, inBound, [this] { return mState->done; })) {
    return mState->failures + "the peer did not finish in time\n";
  }
  return mState->failures;
}

size_t PeerServer::accepted() const {
  std::lock_guard<std::mutex> lock(mState->mutex);
  // Counts connections that have ended, failed ones included; one still being served is not in it
  // yet.
  return mState->records.size();
}

Bytes PeerServer::received(size_t inConnection) const {
  std::lock_guard<std::mutex> lock(mState->mutex);
  // An index with no finished connection gives empty bytes, so a test should call Finish first to
  // tell that from a silent client.
  return inConnection < mState->records.size() ? mState->records[inConnection].received : Bytes{};
}

std::string PeerServer::handshake_error(size_t inConnection) const {
  std::lock_guard<std::mutex> lock(mState->mutex);
  return inConnection < mState->records.size() ? mState->records[inConnection].handshakeError : "";
}

Bytes PeerServer::raw_after_failed_handshake(size_t inConnection) const {
  std::lock_guard<std::mutex> lock(mState->mutex);
  return inConnection < mState->records.size() ? mState->records[inConnection].rawAfterFailedHandshake
                                               : Bytes{};
}

}  // namespace peer
