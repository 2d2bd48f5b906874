#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets (fuzz/corpus/...)."""
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fuzz", "corpus")


def tag(c):
    return struct.pack(">h", ord(c))


def text(s):
    b = s.encode()
    return tag("A") + struct.pack(">H", len(b)) + b


def integer(i):
    return tag("E") + struct.pack(">i", i)


def lst(items):
    return tag("L") + struct.pack(">i", len(items)) + b"".join(items)


def mp(pairs):
    body = b"".join(text(k) + v for k, v in pairs)
    return tag("m") + struct.pack(">i", 2 * len(pairs)) + body


def record(cls, pairs):
    c = cls.encode()
    body = b"".join(text(k) + v for k, v in pairs)
    return tag("b") + struct.pack(">i", 0) + struct.pack(">H", len(c)) + c + struct.pack(">i", 2 * len(pairs)) + body


def frame(method, args, instance=None, end=b"M"):
    m = method.encode()
    body = struct.pack(">H", len(m)) + m + bytes([len(args)]) + b"".join(args)
    if instance is not None:
        body += b"I" + struct.pack(">i", instance)
    body += end
    return b"m" + struct.pack(">i", len(body)) + body


VALUES = {
    "list": lst([integer(7), text("ab"), tag("I") + b"\x01"]),
    "map": mp([("k", integer(1))]),
    "float": tag("G") + struct.pack(">f", 3.0),
    "double": tag("F") + struct.pack(">d", 1.5),
    "bytes": tag("a") + struct.pack(">i", 3) + b"\x01\x02\x03",
    "long_text": tag("Z") + struct.pack(">i", 5) + b"hello",
    "date": tag("K") + struct.pack(">d", 1767268800000.0),
    "char": tag("C") + struct.pack(">H", 0xE9),
    "small_ints": lst([tag("B") + b"\xfe", tag("D") + b"\xff\xfe", tag("H") + struct.pack(">d", 2.5)]),
    "user": record("com.nordel.mobile.game.DIVUUser", [("VERSION", text("1")), ("id", text("42")),
                                                       ("alias", text("ana")), ("extra", integer(1))]),
    "nested": mp([("seats", lst([mp([("seat", text("SOUTH")), ("hand", lst([text("c01a13")] * 3))])])),
                  ("n", tag("n"))]),
    "odd_map": tag("m") + struct.pack(">i", 1) + integer(5),
    "bad_tag": tag("J"),
    "truncated": tag("A") + struct.pack(">H", 9) + b"ab",
}

FRAMES = {
    "call": frame("TrucoScreenUserInterface.setCurrentPlayer", [text("SOUTH")]),
    "instance": frame("TrucoScreenUserInterface.setScore", [integer(1), tag("G") + struct.pack(">f", 2.0),
                                                            tag("I") + b"\x00"], instance=7),
    "result": frame("DIVUSharedController.setMethodReturn",
                    [text("MobileLoginHandler.checkNetworkVersion"), tag("I") + b"\x01", integer(1)]),
    "exception": frame("DIVUSharedController.setMethodException", [text("X.y"), text("err"), integer(-1)]),
    "methods_map": frame("DIVUSharedController.setClientMethodsMap",
                         [text("C"), text("3"), mp([("a", text("setCurrentPlayer"))])]),
    "classes_map": frame("DIVUSharedController.addClientClassesMap", [text("r1"), text("Any")]),
    "reconnect": frame("DIVUSharedController.setReconnectionAllowed", [tag("I") + b"\x00", text("bye")]),
    "heartbeats": b"H\xffcH" + frame("A.setCards", [lst([text("c01a13"), text("o02b01")])]),
    "bad_end": frame("A.setCurrentPlayer", [text("x")], end=b"X"),
    "huge_length": b"m\x7f\xff\xff\xff",
    "no_operation": frame("DIVUSharedController.closeConnection", []),
    "two_frames": frame("A.setCurrentPlayer", [text("N")]) + frame("A.setCurrentPlayer", [text("E")]),
}


def write(folder, items):
    path = os.path.join(ROOT, folder)
    os.makedirs(path, exist_ok=True)
    for name, data in items.items():
        with open(os.path.join(path, name + ".bin"), "wb") as f:
            f.write(data)


write("deserialize", VALUES)
write("frames", FRAMES)
