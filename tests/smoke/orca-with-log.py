# Starts Debian's Orca with every line it speaks written to the file given,
# as it speaks it. Orca keeps a log of its speech for its own regression
# tests; a file handler on it writes each line at once, where Orca's
# --debug-file would write in blocks, and all of its debugging besides.
# Usage: orca-with-log.py SPEECH_FILE
import logging
import runpy
import sys

speech = logging.FileHandler(sys.argv[1], mode="w", encoding="utf-8")
speech.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(speech)
sys.argv = ["orca"]
runpy.run_path("/usr/bin/orca", run_name="__main__")
