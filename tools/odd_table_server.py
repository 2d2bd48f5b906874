#!/usr/bin/env python3
"""A game server that plays one table with odd calls, for checking the poker and drawing tables by hand.

    odd_table_server.py [--port 8443] --game poker|sketch

It behaves as hostile_server.py's well-behaved server (sign-in, heart beats) and, when the user enters
a room to play with bots, opens a table:

poker   a hold'em table of four. The first hand is dealt with a muddled deal (a seat out of use, the
        user named twice with one card code), a pot and a bet too large to show, a bet of 1e15, an
        all-in badge and draw-poker calls. When the user acts, the user's raise shows and the next
        hand begins and is dealt as usual: only its eight cards, no badge of the last hand.
sketch  the user draws: one accented word is offered, the tip has accents; after three strokes the
        word's result comes without a word, and when the app ends it the final standings come.
        It prints how long the standings stayed before the app ended them.
"""
import argparse
import struct
import sys
import time

import hostile_server as hs

UI = {"poker": "PokerScreenUserInterface.", "sketch": "SketchScreenUserInterface."}

_value = hs.value


def value(v):
    """hostile_server's values, with numbers beyond 32 bits (and fractions) as doubles."""
    if isinstance(v, float) or (isinstance(v, int) and not isinstance(v, bool) and not -2**31 <= v < 2**31):
        return struct.pack(">hd", ord("H"), float(v))
    if isinstance(v, list):
        return struct.pack(">hI", ord("L"), len(v)) + b"".join(value(x) for x in v)
    return _value(v)


hs.value = value


def poker(client, method):
    ui = UI["poker"]
    send = lambda m, args=(): client.send(hs.frame(ui + m, list(args)))
    if method == "MobileLoginHandler.initRoom":
        client.send(hs.frame("DIVURoomSystemListener.showGameUserInterface", ["POKERTEXAS", "P1", [1, 4, "GALERA_1"]]))
        for seat, nick in (("A", "you"), ("C", "bot-caio"), ("E", "bot-edu"), ("G", "bot-gabi")):
            send("enterPlayer", [seat, nick, "av01"])
            send("updatePlayerCash", [seat, 5000])
        send("beginDistribution2", [False])
        send("setDealer", ["C", "E", "G", 0])
        send("playerBet", ["E", 25, "SMALL_BLIND", 4975])
        send("playerBet", ["G", 50, "BIG_BLIND", 4950])
        send("distributePokerTexas", [["A", "B", "A", "C", "E", "G"], ["c01"], False])
        send("updatePotCash", [10 ** 18])
        send("playerBet", ["C", 10 ** 15, "RAISE", 0])
        send("playerBet", ["E", 4950, "ALL_IN_RAISE", 0])
        send("changeCards", ["A", [], 3])
        send("changeCards2", ["A", ["p05"]])
        send("setBetRange", [0, 50, -1])
        send("setCurrentPlayer", ["A"])
    elif method == "PokerController.onPlayMobile":
        client.hands = getattr(client, "hands", 0) + 1
        if client.hands == 1:
            send("playerBet", ["A", 100, "RAISE", 4900])
            send("beginDistribution2", [False])
            send("setDealer", ["E", "G", "A", 0])
            send("playerBet", ["G", 25, "SMALL_BLIND", 4925])
            send("playerBet", ["A", 50, "BIG_BLIND", 4850])
            send("distributePokerTexas", [["A", "C", "E", "G"], ["p02", "o12"], False])
            send("setBetRange", [0, 50, -1])
            send("setCurrentPlayer", ["A"])


def sketch(client, method):
    ui = UI["sketch"]
    send = lambda m, args=(): client.send(hs.frame(ui + m, list(args)))
    if method == "MobileLoginHandler.initRoom":
        client.send(hs.frame("DIVURoomSystemListener.showGameUserInterface", ["SKETCH", "p77", 4]))
        for seat, nick, avatar in (("A", "you", "av01"), ("B", "bot-bia", "avBot4"), ("C", "caio", "av03")):
            send("enterPlayer", [seat, nick, avatar])
        send("setCurrentPlayer", ["A"])
        send("showChooseWordDialog", ["ÁRVORE"])
    elif method == "SketchController.chooseWordMobile":
        send("beginMatch")
        send("showTip", ["á _ _ _ _ ç"])
    elif method == "SketchController.onPaintEventsFromGUI":
        client.strokes = getattr(client, "strokes", 0) + 1
        if client.strokes == 3:
            send("endMatch", [["caio", "you"], [80, 60], None])
    elif method == "SketchController.onEndMatch":
        client.standings = time.time()
        send("endGameSketch", [["caio", "you", "bot-bia"], [80, 60, 0]])
    elif method == "SketchController.onEndGame":
        print(f"{time.strftime('%H:%M:%S')} the standings were ended "
              f"{time.time() - getattr(client, 'standings', time.time()):.1f} s after they were sent", flush=True)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, default=8443)
    p.add_argument("--game", choices=["poker", "sketch"], required=True)
    a = p.parse_args()
    play = poker if a.game == "poker" else sketch

    def on_method(client, method):
        play(client, method)
        print(f"{time.strftime('%H:%M:%S')} {method}", flush=True)

    # The well-behaved server of hostile_server.py, with this table in place of its drawing round.
    hs.Client.sketch = on_method
    hs.Server(a.port, "sketch", 0, 0).run()


if __name__ == "__main__":
    sys.exit(main())
