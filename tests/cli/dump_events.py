# Every event of a MIDI file as python3-mido reads it: track, absolute tick, bytes in hex.
import sys

import mido

song = mido.MidiFile(sys.argv[1])
print("format", song.type, "division", song.ticks_per_beat)
for number, track in enumerate(song.tracks):
    tick = 0
    for message in track:
        tick += message.time
        data = message.bytes() if message.is_meta else message.bin()
        print(number, tick, bytes(data).hex(" ").upper())
