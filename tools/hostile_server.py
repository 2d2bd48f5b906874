#!/usr/bin/env python3
"""A game server that misbehaves on purpose, for checking the app by hand.

    hostile_server.py [--port 8443] [--mode MODE] [--after SECONDS] [--for SECONDS]

Modes: normal, silent (accepts, never answers), drop (closes after every
version check), noread (answers the version check, then never reads),
flood (calls of an unknown method at full speed), beats (heart beats at full
speed), hugetext (sign-in errors of a 70 KB word and of a 100 000-element list,
every three seconds),
renames (class renames without end), sketch (a well-behaved server that runs one
round of the drawing game when the user enters its training room: the user
draws), badtext (when the user enters a room of dominoes or hold'em, the server
seats them at its table and, every three seconds, sends calls whose texts
carry a terminal's escape sequences, NUL bytes, line breaks, bytes that are not
UTF-8 and a hundred thousand letters), seatflood (the same table, then calls
with long seat names at full speed). With --after, the server behaves
normally for that many seconds first (the app connects and settles), then
turns to the mode on the connections it holds. After --for seconds of the mode
(default: for ever) the server behaves normally again. Each line it prints says what a client did.
"""
import argparse
import selectors
import socket
import struct
import sys
import time


def short_text(s):
    b = s.encode()
    if len(b) <= 21845:
        return struct.pack(">hH", ord("A"), len(b)) + b
    return struct.pack(">hI", ord("Z"), len(b)) + b


def value(v):
    if isinstance(v, bytes):
        # A text written byte for byte, UTF-8 or not.
        if len(v) <= 0xFFFF:
            return struct.pack(">hH", ord("A"), len(v)) + v
        return struct.pack(">hI", ord("Z"), len(v)) + v
    if v is None:
        return struct.pack(">h", ord("n"))
    if isinstance(v, bool):
        return struct.pack(">hB", ord("I"), 1 if v else 0)
    if isinstance(v, int):
        return struct.pack(">hi", ord("E"), v)
    if isinstance(v, str):
        return short_text(v)
    if isinstance(v, list):
        return struct.pack(">hI", ord("L"), len(v)) + b"".join(value(x) for x in v)
    if isinstance(v, dict):
        out = struct.pack(">hI", ord("m"), 2 * len(v))
        for k, x in v.items():
            out += value(k) + value(x)
        return out
    raise TypeError(v)


def frame(method, args=(), instance=0):
    m = method if isinstance(method, bytes) else method.encode()
    body = struct.pack(">H", len(m)) + m + struct.pack(">b", len(args))
    body += b"".join(value(a) for a in args)
    if instance:
        body += b"I" + struct.pack(">i", instance)
    body += b"M"
    return b"m" + struct.pack(">i", len(body)) + body


def texts(body, p, count):
    """The leading short-text arguments of a call (others end the list)."""
    out = []
    for _ in range(count):
        if body[p:p + 2] != b"\x00A":
            break
        (n,) = struct.unpack(">H", body[p + 2:p + 4])
        out.append(body[p + 4:p + 4 + n].decode(errors="replace"))
        p += 4 + n
    return out


# The tables the hostile modes open: the class the server calls, the table's facts, another seat.
TABLES = {
    "DOMINO": ("DominoScreenUserInterface", [4, "GALERA_2"], "EAST"),
    "POKERTEXAS": ("PokerScreenUserInterface", [3, 6, "GALERA_2"], "C"),
}
TABLE_ID = 9
TERMINAL_ATTACK = b"\x1b]0;PWNED-TITLE\x07\x1b[2J\x1b[31mRED"
NOT_UTF8 = b"\xff\xfe\xfd\xfc\xfb"


def hostile_calls(ui, seat):
    """Calls whose texts no console or log may show raw."""
    seat = seat.encode()
    return [
        frame(ui + "enterPlayer", [seat, TERMINAL_ATTACK, b"av01"], TABLE_ID),
        frame(ui + "enterPlayer", [TERMINAL_ATTACK, b"eve", b"av01"], TABLE_ID),
        frame(ui + "enterPlayer", [seat, b"a\x00b\r\n[ERROR] forged", b"av01"], TABLE_ID),
        frame(ui + "enterPlayer", [seat, b"x" + NOT_UTF8, NOT_UTF8], TABLE_ID),
        frame(ui + "distribute", [NOT_UTF8, NOT_UTF8], TABLE_ID),
        frame(ui + "enterPlayer", [seat, b"W" * 100000, b"av01"], TABLE_ID),
        frame(ui.encode() + TERMINAL_ATTACK, [seat], TABLE_ID),
        frame(ui.encode() + b"x" + NOT_UTF8, [seat], TABLE_ID),
    ]


def result(method, v, callback_id):
    return frame("DIVUSharedController.setMethodReturn", [method, v, callback_id])


ANSWERS = {
    "MobileLoginHandler.checkNetworkVersion": True,
    "MobileLoginHandler.checkAppVersion": True,
    "MobileLoginHandler.getBoughtItems": {},
    "MobileLoginHandler.getUserCoins": 1000,
}


class Client:
    def __init__(self, sock, server):
        self.sock = sock
        self.server = server
        self.inbuf = b""
        self.out = b""
        self.reading = True
        self.checked = False
        self.last_huge = 0
        self.table = None  # the hostile modes' table: the class it is called by and another seat
        self.seat_flood = 0

    def mode(self):
        return self.server.mode()

    def on_read(self):
        if not self.reading:
            return
        try:
            data = self.sock.recv(65536)
        except (BlockingIOError, InterruptedError):
            return
        except OSError:
            data = b""
        if not data:
            self.server.close(self, "client closed")
            return
        self.server.bytes_in += len(data)
        self.inbuf += data
        self.parse()

    def parse(self):
        buf = self.inbuf
        i = 0
        while i < len(buf):
            t = buf[i]
            if t == ord("H"):
                self.server.beats_in += 1
                i += 1
                continue
            if t == 0xFF:
                i += 1
                continue
            if t not in (ord("m"), ord("c")):
                i += 1
                continue
            if len(buf) - i < 5:
                break
            (length,) = struct.unpack(">i", buf[i + 1:i + 5])
            if len(buf) - i - 5 < length:
                break
            body = buf[i + 5:i + 5 + length]
            i += 5 + length
            cb = -1
            p = 0
            if t == ord("c"):
                (cb,) = struct.unpack(">i", body[:4])
                p = 4
            (n,) = struct.unpack(">H", body[p:p + 2])
            method = body[p + 2:p + 2 + n].decode(errors="replace")
            self.on_call(method, cb, body, p + 3 + n, body[p + 2 + n] if len(body) > p + 2 + n else 0)
        self.inbuf = buf[i:]

    def on_call(self, method, cb, body=b"", args_at=0, count=0):
        self.server.calls[method] = self.server.calls.get(method, 0) + 1
        mode = self.mode()
        if method == "MobileLoginHandler.checkNetworkVersion":
            if mode == "silent":
                return
            self.send(result(method, True, cb))
            self.checked = True
            print(f"{time.strftime('%H:%M:%S')} version checked ({mode})", flush=True)
            if mode == "drop":
                self.server.close(self, "dropped after the version check")
            elif mode == "noread":
                self.reading = False
                self.server.sel.modify(self.sock, selectors.EVENT_WRITE, self)
            return
        if mode == "silent":
            return
        if mode == "sketch":
            self.sketch(method)
        if mode in ("badtext", "seatflood") and method == "MobileLoginHandler.initRoom":
            args = texts(body, args_at, count)
            game = args[2].upper() if len(args) > 2 else ""
            game = game if game in TABLES else "DOMINO"
            ui, info, seat = TABLES[game]
            self.send(frame("DIVURoomSystemListener.showGameUserInterface", [game, "p77", info, False, False,
                                                                             TABLE_ID]))
            self.table = (ui + ".", seat)
            print(f"{time.strftime('%H:%M:%S')} the user sits at a {game} table", flush=True)
        if cb != -1 and method in ANSWERS:
            self.send(result(method, ANSWERS[method], cb))

    def sketch(self, method):
        """One round of the drawing game, the user the one who draws."""
        ui = "SketchScreenUserInterface."
        if method == "MobileLoginHandler.initRoom":
            self.send(frame("DIVURoomSystemListener.showGameUserInterface", ["SKETCH", "p77", 4]))
            for seat, nick, avatar in (("A", "you", "av01"), ("B", "bot-bia", "avBot4"),
                                       ("C", "caio", "av03"), ("E", "bot-duda", "avBot6")):
                self.send(frame(ui + "enterPlayer", [seat, nick, avatar]))
            self.send(frame(ui + "setCurrentPlayer", ["A"]))
            self.send(frame(ui + "showChooseWordDialog", ["casa", "gato", "bicicleta"]))
        elif method == "SketchController.chooseWordMobile":
            self.send(frame(ui + "beginMatch"))
            self.send(frame(ui + "showTip", ["c _ _ _"]))
        elif method == "SketchController.onPaintEventsFromGUI":
            self.strokes = getattr(self, "strokes", 0) + 1
            if self.strokes == 3:
                self.send(frame(ui + "showAsWinner", ["C"]))
                self.send(frame(ui + "updateScore", [["you", "caio"], [60, 80]]))
            if self.strokes == 6:
                self.send(frame(ui + "endMatch", [["caio", "you", "bot-bia"], [80, 60, 0], "casa"]))
        print(f"{time.strftime('%H:%M:%S')} {method}", flush=True)

    def send(self, b):
        self.out += b
        self.flush()

    def flush(self):
        while self.out:
            try:
                n = self.sock.send(self.out)
            except (BlockingIOError, InterruptedError):
                return
            except OSError:
                self.server.close(self, "send failed")
                return
            self.server.bytes_out += n
            self.out = self.out[n:]

    def abuse(self):
        """What the flooding modes write whenever the socket can take it."""
        mode = self.mode()
        if not self.checked:
            return
        if mode == "flood" and len(self.out) < 1 << 20:
            self.out += frame("NoSuchScreen.noSuchMethod", ["x" * 40]) * 2000
        elif mode == "beats" and len(self.out) < 1 << 20:
            self.out += b"H" * 65536
        elif mode == "renames" and len(self.out) < 1 << 20:
            n = self.server.renames
            self.server.renames += 500
            self.out += b"".join(
                frame("DIVUSharedController.addClientClassesMap", [f"k{n + j}", f"Class{n + j}"])
                for j in range(500))
        elif mode == "hugetext" and time.time() - self.last_huge > 3:
            # A sign-in error of a 70 KB word, then of a 100 000-element list, every three seconds.
            self.last_huge = time.time()
            self.out += frame("DIVULoginListener.onLoginErrorCode", ["W" * 70000, "serverSaysNo"])
            self.out += frame("DIVULoginListener.onLoginErrorCode", [list(range(100000)), "serverSaysNo"])
        elif mode == "badtext" and self.table and time.time() - self.last_huge > 3:
            self.last_huge = time.time()
            self.out += b"".join(hostile_calls(*self.table))
        elif mode == "seatflood" and self.table and len(self.out) < 1 << 20:
            ui = self.table[0]
            for _ in range(200):
                self.seat_flood += 1
                self.out += frame(ui + "enterPlayer", [str(self.seat_flood) + "S" * 3000, "eve", "av01"], TABLE_ID)
        elif mode == "noread":
            # Heart beats that the app must answer although nobody reads its answers.
            self.out += b"H" * 4096
        self.flush()


class Server:
    def __init__(self, port, mode, since, until):
        self.sel = selectors.DefaultSelector()
        self.listener = socket.socket()
        self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.listener.bind(("127.0.0.1", port))
        self.listener.listen(16)
        self.listener.setblocking(False)
        self.sel.register(self.listener, selectors.EVENT_READ, None)
        self._mode = mode
        self.since = since
        self.until = until
        self.started = not since
        self.clients = []
        self.accepted = 0
        self.bytes_in = 0
        self.bytes_out = 0
        self.beats_in = 0
        self.renames = 0
        self.calls = {}

    def mode(self):
        if not self.started:
            return "normal"
        if self.until and time.time() >= self.until:
            if self._mode != "normal":
                print(f"{time.strftime('%H:%M:%S')} behaving normally from now on", flush=True)
            self._mode = "normal"
        return self._mode

    def start(self):
        """The mode begins on the connections of the normal start."""
        self.started = True
        print(f"{time.strftime('%H:%M:%S')} {self._mode} from now on", flush=True)
        for c in list(self.clients):
            if self._mode == "drop":
                self.close(c, "dropped")
            elif self._mode == "noread":
                c.reading = False

    def close(self, c, why):
        if c in self.clients:
            self.clients.remove(c)
            self.sel.unregister(c.sock)
            c.sock.close()
            print(f"{time.strftime('%H:%M:%S')} {why}", flush=True)

    def run(self):
        last = last_beat = time.time()
        while True:
            # Here, between the turns, so that no connection closes under a caller.
            if not self.started and time.time() >= self.since:
                self.start()
            for key, ev in self.sel.select(0.05):
                if key.data is None:
                    s, _ = self.listener.accept()
                    s.setblocking(False)
                    s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
                    c = Client(s, self)
                    self.clients.append(c)
                    self.accepted += 1
                    self.sel.register(s, selectors.EVENT_READ | selectors.EVENT_WRITE, c)
                    print(f"{time.strftime('%H:%M:%S')} client {self.accepted} accepted ({self.mode()})",
                          flush=True)
                    continue
                c = key.data
                if ev & selectors.EVENT_READ:
                    c.on_read()
                if c in self.clients and ev & selectors.EVENT_WRITE:
                    c.abuse()
                    if c in self.clients and not c.out and c.mode() in ("normal", "silent", "drop"):
                        events = selectors.EVENT_READ if c.reading else 0
                        if events:
                            self.sel.modify(c.sock, events, c)
            for c in list(self.clients):
                if c.mode() in ("flood", "beats", "renames", "noread", "hugetext", "badtext", "seatflood") or c.out:
                    ev = selectors.EVENT_WRITE | (selectors.EVENT_READ if c.reading else 0)
                    self.sel.modify(c.sock, ev, c)
            if time.time() - last_beat >= 10:
                # A live server's heart beat, which the app answers; without it the app
                # takes a quiet connection for lost.
                last_beat = time.time()
                for c in list(self.clients):
                    if c.checked and c.mode() != "silent":
                        c.send(b"H")
            if time.time() - last >= 5:
                last = time.time()
                print(f"{time.strftime('%H:%M:%S')} clients {len(self.clients)} accepted {self.accepted}, "
                      f"sent {self.bytes_out >> 20} MB, received {self.bytes_in >> 10} KB, heart beats "
                      f"{self.beats_in}, log lines {self.calls.get('MobileLoginHandler.log', 0)}", flush=True)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, default=8443)
    p.add_argument("--mode", default="normal",
                   choices=["normal", "silent", "drop", "noread", "flood", "beats", "hugetext", "renames", "sketch",
                            "badtext", "seatflood"])
    p.add_argument("--after", type=float, default=0)
    p.add_argument("--for", dest="seconds", type=float, default=0)
    a = p.parse_args()
    since = time.time() + a.after if a.after else 0
    until = (since or time.time()) + a.seconds if a.seconds else 0
    Server(a.port, a.mode, since, until).run()


if __name__ == "__main__":
    sys.exit(main())
