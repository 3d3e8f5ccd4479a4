#!/usr/bin/env python3
"""Synthesises the game's sound effects and menu music into assets/sounds/
as 16-bit mono 44.1 kHz WAV files. Standard library only; the noise source
has a fixed seed, so every run writes the same bytes.

Usage: python3 tools/gen-sounds/gen_sounds.py [--out DIR]
"""

import argparse
import math
import os
import random
import struct
import wave

RATE = 44100
TAU = 2 * math.pi


def note_hz(name):
    """'C5', 'F#4', 'Bb3' -> frequency (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = steps[name[0]]
    rest = name[1:]
    if rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((n + (int(rest) - 4) * 12) / 12)


class Track:
    """A mono mix buffer. loop=True wraps tails past the end to the start so
    the file loops without a click."""

    def __init__(self, seconds, loop=False):
        self.n = int(seconds * RATE)
        self.buf = [0.0] * self.n
        self.loop = loop

    def add(self, start_s, samples, gain=1.0):
        i0 = int(start_s * RATE)
        n, buf = self.n, self.buf
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= n:
                if not self.loop:
                    break
                i -= n
            buf[i] += v * gain

    def write(self, path, peak=0.85):
        m = max(1e-9, max(abs(v) for v in self.buf))
        scale = peak / m
        # Short fades keep one-shots from clicking; loops must not fade.
        fade = 0 if self.loop else int(0.004 * RATE)
        frames = bytearray()
        for i, v in enumerate(self.buf):
            g = 1.0
            if fade:
                if i < fade:
                    g = i / fade
                elif i >= self.n - fade:
                    g = (self.n - 1 - i) / fade
            s = int(round(max(-1.0, min(1.0, v * scale * g)) * 32767))
            frames += struct.pack("<h", s)
        with wave.open(path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(bytes(frames))


# -- voices -------------------------------------------------------------------------

def env_adsr(n, a, d, s, r, hold=None):
    """Linear attack/decay/sustain/release envelope over n samples (times in s)."""
    a, d, r = int(a * RATE), int(d * RATE), int(r * RATE)
    hold_n = n - r if hold is None else int(hold * RATE)
    out = []
    for i in range(n):
        if i < a:
            e = i / max(1, a)
        elif i < a + d:
            e = 1 - (1 - s) * (i - a) / max(1, d)
        elif i < hold_n:
            e = s
        else:
            e = s * max(0.0, 1 - (i - hold_n) / max(1, r))
        out.append(e)
    return out


def tone(freq, dur, wave_kind="sine", decay=None, a=0.004, vibrato=0.0, sweep_to=None, harmonics=None):
    """One note. decay: exponential time constant in s (None = ADSR hold).
    sweep_to: end frequency of an exponential glide over the note."""
    n = int(dur * RATE)
    env = env_adsr(n, a, 0.05, 0.7, min(0.08, dur * 0.3)) if decay is None else None
    out, ph = [], 0.0
    for i in range(n):
        t = i / RATE
        f = freq
        if sweep_to:
            f = freq * (sweep_to / freq) ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * 5.5 * t) * min(1.0, t / 0.15)
        ph += f / RATE
        x = ph % 1.0
        if wave_kind == "sine":
            v = math.sin(TAU * x)
        elif wave_kind == "tri":
            v = 4 * abs(x - 0.5) - 1
        elif wave_kind == "pulse":
            # Few harmonics only: a soft, round chiptune square.
            v = sum(math.sin(TAU * k * x) / k for k in (1, 3, 5, 7)) * 0.8
        elif wave_kind == "bell":
            v = sum(w * math.sin(TAU * m * x) for m, w in (harmonics or ((1, 1), (2.76, 0.4), (5.4, 0.2))))
        else:
            raise ValueError(wave_kind)
        if decay is None:
            e = env[i]
        else:
            e = min(1.0, i / max(1, a * RATE)) * math.exp(-t / decay)
        out.append(v * e)
    return out


def noise(dur, rng, decay=None, attack=0.002, lowpass=1.0, sweep=None):
    """Filtered white noise. lowpass: one-pole coefficient 0..1 (1 = none);
    sweep=(c0, c1) moves the coefficient over the sound (a whoosh)."""
    n = int(dur * RATE)
    out, y = [], 0.0
    for i in range(n):
        t = i / RATE
        c = lowpass if sweep is None else sweep[0] + (sweep[1] - sweep[0]) * math.sin(math.pi * i / n)
        y += c * (rng.uniform(-1, 1) - y)
        e = min(1.0, t / max(attack, 1e-4))
        if decay is not None:
            e *= math.exp(-t / decay)
        else:
            e *= math.sin(math.pi * i / n)
        out.append(y * e)
    return out


def highpass(samples, c=0.9):
    out, prev_x, prev_y = [], 0.0, 0.0
    for x in samples:
        y = c * (prev_y + x - prev_x)
        out.append(y)
        prev_x, prev_y = x, y
    return out


# -- effects ------------------------------------------------------------------------

def sfx_button(rng):
    t = Track(0.14)
    t.add(0, tone(820, 0.12, "sine", decay=0.03, a=0.001, sweep_to=420))
    t.add(0, tone(1640, 0.05, "sine", decay=0.012, a=0.001), 0.25)
    t.add(0, noise(0.01, rng, decay=0.003), 0.15)
    return t, 0.7


def sfx_coin(rng):
    t = Track(0.32)
    t.add(0, tone(note_hz("B5"), 0.08, "bell", decay=0.05, harmonics=((1, 1), (2, 0.3), (3, 0.15))), 0.8)
    t.add(0.055, tone(note_hz("E6"), 0.26, "bell", decay=0.09, harmonics=((1, 1), (2, 0.35), (4.2, 0.12))))
    return t, 0.75


def sfx_gem(rng):
    t = Track(0.5)
    for k, (f, g) in enumerate(((note_hz("E6"), 1.0), (note_hz("B6"), 0.7), (note_hz("E7"), 0.45))):
        t.add(k * 0.035, tone(f, 0.45, "bell", decay=0.14, harmonics=((1, 1), (2.01, 0.25), (3.98, 0.1))), g)
    return t, 0.7


def sfx_blast(rng):
    t = Track(1.0)
    t.add(0, highpass(noise(0.55, rng, sweep=(0.05, 0.5))), 1.0)
    t.add(0, tone(180, 0.35, "sine", decay=0.12, sweep_to=60), 0.6)
    scale = ["C6", "E6", "G6", "A6", "C7", "D7", "E7"]
    for i in range(12):
        f = note_hz(rng.choice(scale))
        t.add(0.12 + i * 0.055 + rng.uniform(0, 0.02), tone(f, 0.25, "bell", decay=0.06), 0.35)
    return t, 0.8


def sfx_put_on(rng):
    t = Track(0.38)
    t.add(0, highpass(noise(0.3, rng, sweep=(0.08, 0.45)), 0.85), 1.0)
    t.add(0.18, highpass(noise(0.18, rng, sweep=(0.1, 0.35)), 0.85), 0.6)
    return t, 0.6


def sfx_popup_open(rng):
    t = Track(0.4)
    t.add(0, tone(380, 0.16, "sine", decay=0.07, sweep_to=900), 1.0)
    t.add(0.09, tone(note_hz("G6"), 0.3, "bell", decay=0.08), 0.35)
    t.add(0.13, tone(note_hz("C7"), 0.25, "bell", decay=0.07), 0.25)
    return t, 0.7


def sfx_score_tick(rng):
    t = Track(0.09)
    t.add(0, tone(note_hz("A6"), 0.08, "pulse", decay=0.02, a=0.001), 0.6)
    t.add(0, tone(note_hz("A7"), 0.05, "sine", decay=0.01, a=0.001), 0.3)
    return t, 0.6


def sfx_win(rng):
    t = Track(1.9)
    seq = ["C5", "E5", "G5", "C6"]
    for i, n in enumerate(seq):
        t.add(i * 0.11, tone(note_hz(n), 0.2, "pulse", a=0.005), 0.5)
        t.add(i * 0.11, tone(note_hz(n) * 2, 0.18, "bell", decay=0.08), 0.2)
    for n in ("C5", "E5", "G5", "C6"):
        t.add(0.5, tone(note_hz(n), 1.2, "pulse", decay=0.45, vibrato=0.004), 0.3)
    t.add(0.5, tone(note_hz("C3"), 1.0, "tri", decay=0.4), 0.7)
    for i in range(8):
        t.add(0.55 + i * 0.09, tone(note_hz(rng.choice(["C7", "E7", "G7"])), 0.2, "bell", decay=0.05), 0.15)
    return t, 0.8


def sfx_lose(rng):
    t = Track(1.6)
    for i, n in enumerate(("G4", "F#4", "F4")):
        t.add(i * 0.28, tone(note_hz(n), 0.26, "tri", a=0.01), 0.8)
    t.add(0.84, tone(note_hz("E4"), 0.7, "tri", decay=0.35, vibrato=0.012), 0.8)
    t.add(0.84, tone(note_hz("C3"), 0.7, "sine", decay=0.35), 0.6)
    return t, 0.7


def sfx_coin_b(rng):
    t = Track(0.3)
    t.add(0, tone(note_hz("C#6"), 0.07, "bell", decay=0.04, harmonics=((1, 1), (2, 0.3), (3, 0.15))), 0.8)
    t.add(0.05, tone(note_hz("F#6"), 0.24, "bell", decay=0.08, harmonics=((1, 1), (2, 0.35), (4.2, 0.12))))
    return t, 0.72


def sfx_gem_b(rng):
    t = Track(0.5)
    for k, (f, g) in enumerate(((note_hz("G6"), 1.0), (note_hz("D7"), 0.7), (note_hz("G7"), 0.4))):
        t.add(k * 0.03, tone(f, 0.45, "bell", decay=0.13, harmonics=((1, 1), (2.01, 0.25), (3.98, 0.1))), g)
    return t, 0.68


def sfx_buy(rng):
    """Cash-register sparkle: a low thunk, two quick bright notes and a shimmer."""
    t = Track(0.6)
    t.add(0, tone(220, 0.12, "sine", decay=0.04, sweep_to=110), 0.8)
    t.add(0.05, tone(note_hz("E6"), 0.12, "bell", decay=0.05), 0.6)
    t.add(0.12, tone(note_hz("A6"), 0.4, "bell", decay=0.12, harmonics=((1, 1), (2, 0.3))), 0.7)
    for i in range(5):
        t.add(0.18 + i * 0.05, tone(note_hz(rng.choice(["C7", "E7", "A7"])), 0.15, "bell", decay=0.04), 0.2)
    return t, 0.75


def sfx_daily_claim(rng):
    """A little fanfare for the daily gift: a rising triad and a held chord."""
    t = Track(1.2)
    for i, n in enumerate(("G5", "C6", "E6")):
        t.add(i * 0.09, tone(note_hz(n), 0.18, "pulse", a=0.004), 0.45)
    for n in ("C5", "G5", "E6"):
        t.add(0.3, tone(note_hz(n), 0.8, "bell", decay=0.3, harmonics=((1, 1), (2, 0.25))), 0.35)
    return t, 0.75


def sfx_reward_claim(rng):
    t = Track(0.8)
    t.add(0, tone(500, 0.2, "sine", decay=0.08, sweep_to=1100), 0.8)
    for i, n in enumerate(("E6", "G6", "C7")):
        t.add(0.12 + i * 0.07, tone(note_hz(n), 0.35, "bell", decay=0.1), 0.45)
    return t, 0.72


def sfx_wheel_tick(rng):
    t = Track(0.05)
    t.add(0, tone(2400, 0.03, "pulse", decay=0.006, a=0.0005), 0.5)
    t.add(0, noise(0.012, rng, decay=0.003), 0.3)
    return t, 0.55


def sfx_spin_wheel(rng):
    """A whirring loop for the turning wheel (looped by the caller while it spins)."""
    t = Track(1.0, loop=True)
    t.add(0, highpass(noise(1.0, rng, lowpass=0.3), 0.7), 0.5)
    for i in range(16):
        t.add(i / 16, tone(1800, 0.02, "pulse", decay=0.005, a=0.0005), 0.25)
    return t, 0.5


def sfx_roulette_a(rng):
    t = Track(0.12)
    t.add(0, tone(note_hz("D6"), 0.1, "pulse", decay=0.03, a=0.001), 0.6)
    return t, 0.6


def sfx_roulette_b(rng):
    t = Track(0.12)
    t.add(0, tone(note_hz("G6"), 0.1, "pulse", decay=0.03, a=0.001), 0.6)
    return t, 0.6


# -- music ----------------------------------------------------------------------------

def music_menu(rng):
    """8 bars at 128 bpm (15 s), C major, I-vi-IV-V twice with a gentle lead.
    Tails wrap to the start so the loop point is seamless."""
    bpm = 128
    beat = 60 / bpm
    bars = 8
    t = Track(bars * 4 * beat, loop=True)
    chords = [("C3", ["C4", "E4", "G4"]), ("A2", ["A3", "C4", "E4"]), ("F2", ["F3", "A3", "C4"]),
              ("G2", ["G3", "B3", "D4"])] * 2
    for bar, (root, triad) in enumerate(chords):
        t0 = bar * 4 * beat
        rf = note_hz(root)
        for b, mult in ((0, 1), (1.5, 2), (2, 1), (3, 2), (3.5, 1)):
            t.add(t0 + b * beat, tone(rf * mult, beat * 0.45, "tri", a=0.005), 0.55)
        arp = triad + [triad[1]]
        for k in range(8):
            f = note_hz(arp[k % 4]) * 2
            t.add(t0 + k * beat / 2, tone(f, beat * 0.5, "bell", decay=0.12, harmonics=((1, 1), (2, 0.2))), 0.16)
        # Soft kick on every beat, hat on the off-beats, clap on 2 and 4.
        for b in range(4):
            t.add(t0 + b * beat, tone(120, 0.16, "sine", decay=0.05, a=0.001, sweep_to=45), 0.5)
            t.add(t0 + (b + 0.5) * beat, highpass(noise(0.04, rng, decay=0.012), 0.6), 0.12)
            if b in (1, 3):
                t.add(t0 + b * beat, highpass(noise(0.12, rng, decay=0.04, lowpass=0.5), 0.8), 0.2)
    melody = [  # (beat from start, note, length in beats)
        (0, "E5", 1), (1, "G5", 1), (2, "A5", 0.5), (2.5, "G5", 0.5), (3, "E5", 1),
        (4, "C5", 1), (5, "E5", 1), (6, "D5", 2),
        (8, "C5", 1), (9, "D5", 1), (10, "E5", 0.5), (10.5, "F5", 0.5), (11, "E5", 1),
        (12, "D5", 1), (13, "B4", 1), (14, "D5", 2),
        (16, "E5", 1), (17, "G5", 1), (18, "C6", 1), (19, "B5", 0.5), (19.5, "A5", 0.5),
        (20, "A5", 1), (21, "G5", 1), (22, "E5", 2),
        (24, "F5", 1), (25, "E5", 1), (26, "D5", 1), (27, "B4", 1),
        (28, "C5", 3),
    ]
    for b, n, length in melody:
        t.add(b * beat, tone(note_hz(n), length * beat * 0.9, "pulse", a=0.01, vibrato=0.004), 0.22)
        t.add(b * beat + beat * 0.75, tone(note_hz(n), length * beat * 0.6, "pulse", decay=0.15), 0.05)
    return t, 0.7


SOUNDS = {
    "button": sfx_button, "coin": sfx_coin, "gem": sfx_gem, "blast": sfx_blast, "put_on": sfx_put_on,
    "popup_open": sfx_popup_open, "win": sfx_win, "lose": sfx_lose, "score_tick": sfx_score_tick,
    "coin_b": sfx_coin_b, "gem_b": sfx_gem_b, "buy": sfx_buy, "daily_claim": sfx_daily_claim,
    "reward_claim": sfx_reward_claim, "wheel_tick": sfx_wheel_tick, "spin_wheel": sfx_spin_wheel,
    "roulette_a": sfx_roulette_a, "roulette_b": sfx_roulette_b,
    "music_menu": music_menu,
}


def main():
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(repo, "assets", "sounds"))
    ap.add_argument("only", nargs="*", help="names to generate (default: all)")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, fn in SOUNDS.items():
        if args.only and name not in args.only:
            continue
        # One seed per sound: regenerating one file never changes another.
        rng = random.Random(f"runway-{name}")
        track, peak = fn(rng)
        path = os.path.join(args.out, name + ".wav")
        track.write(path, peak)
        print(f"gen_sounds: {name}.wav {track.n / RATE:.2f} s {os.path.getsize(path) / 1024:.0f} KiB")


if __name__ == "__main__":
    main()
