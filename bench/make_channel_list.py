#!/usr/bin/env python3
"""Writes a channel list of ROWS rows in the spreadsheet column set, mixed as published lists
are: 70 cm repeaters and simplex channels with tones, 2 m rows, digital-mode and DTCS-R rows.
Usage: make_channel_list.py ROWS PATH"""
import sys

HEADER = ("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
          "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,"
          "RPT2CALL,DVCODE\n")


def row(i):
    kind = i % 10
    if kind < 5:  # 70 cm repeater with an access tone
        return (f"{i},RPT{i},{430 + i % 20}.{i % 80 * 125:05d}0,+,5.000000,Tone,"
                f"{67 + i % 50}.0,88.5,023,NN,023,Tone->Tone,FM,12.50,,High,\"Club, net {i}\",,,,")
    if kind < 7:  # simplex with DCS
        return (f"{i},S{i},446.{i % 16 * 625:05d}0,,0.000000,DTCS,88.5,88.5,"
                f"{i % 8}{i % 7}{i % 5},NN,023,Tone->Tone,NFM,6.25,S,4.0W,,,,,")
    if kind < 9:  # 2 m
        return (f"{i},V{i},146.{i % 100 * 15:03d}000,-,0.600000,Tone,100.0,88.5,023,NN,023,"
                f"Tone->Tone,FM,5.00,,High,,,,,")
    if i % 20 == 9:
        return f"{i},D{i},439.500000,-,5.000000,,88.5,88.5,023,NN,023,Tone->Tone,DV,12.50,,High,,,,,"
    return f"{i},R{i},439.700000,-,5.000000,DTCS-R,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,,High,,,,,"


def main():
    rows, path = int(sys.argv[1]), sys.argv[2]
    with open(path, "w", newline="") as out:
        out.write(HEADER)
        for i in range(1, rows + 1):
            out.write(row(i) + "\r\n")


if __name__ == "__main__":
    main()
