# Reads the game's window through AT-SPI as a screen reader does, prints
# what it finds, and plays: the first removal and a jump by clicking holes
# found among the board's children, a press of 一手戻る and 開始 and a
# toggle of a start position while a peg is chosen (refused), then the
# same actions once the panel is open again. Last, the events that carry
# each spoken change: after a key on the board, the focus on the cursor's
# hole, whose description holds the news; after a button pressed by keys,
# a notification in the guide's status line shown with the news as its
# name. Each check prints a line, "ok   WHAT" or "FAIL WHAT", which
# read-with-atspi.sh counts.
import subprocess, sys, time
import pyatspi
from gi.repository import GLib

# The longest wait for a state to arrive: a loaded machine can take seconds
# to answer a click.
PATIENCE = 30

def wait_for(condition, seconds=PATIENCE):
    """Delivers the bus's events until condition() holds, or seconds have
    passed; returns whether it holds. Each action's effect reaches the
    reader as events, so the state a check reads is waited for."""
    end = time.time() + seconds
    ctx = GLib.MainContext.default()
    while True:
        while ctx.pending():
            ctx.iteration(False)
        try:
            if condition():
                return True
        except Exception:
            pass
        if time.time() >= end:
            return False
        time.sleep(0.02)

events = []
def on_event(e):
    try:
        events.append((e.type, e.source.name, e.source.getRoleName(), e.detail1))
    except Exception as ex:
        events.append((e.type, '?', '?', 0))
for t in ['object:property-change:accessible-name', 'object:property-change:accessible-description',
          'object:state-changed:selected', 'object:state-changed:sensitive', 'object:state-changed:checked']:
    pyatspi.Registry.registerEventListener(on_event, t)

# What a screen reader speaks a change from: the focus moving to an object,
# or an object shown; each read as it comes, since the object's words may
# change again soon after.
told = []
def on_told(e):
    try:
        ancestors, a = [], e.source.parent
        while a is not None and len(ancestors) < 8:
            ancestors.append(a.getRoleName())
            a = a.parent
        told.append((e.type, e.detail1, e.source.getRoleName(), e.source.name, e.source.description, ancestors))
    except Exception:
        told.append((e.type, e.detail1, '?', '?', '?', []))
for t in ['object:state-changed:focused', 'object:state-changed:showing']:
    pyatspi.Registry.registerEventListener(on_told, t)

def frame_with_board():
    """The game's window once it is on the bus with its board's holes: the
    program registers on the bus before its window is made."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == 'pegsoritea' and app.childCount > 0:
            frame = app.getChildAtIndex(0)
            board = find(frame, lambda a: a.name == '盤')
            if board is not None and board.childCount > 0:
                return frame
    return None

def find_frame():
    found = []
    if not wait_for(lambda: found.append(frame_with_board()) or found[-1] is not None, 2 * PATIENCE):
        sys.exit('FAIL: no window of pegsoritea with its board on the accessibility bus')
    return found[-1]

def states(acc):
    s = acc.getState()
    names = []
    for st, n in [(pyatspi.STATE_SENSITIVE, 'sensitive'), (pyatspi.STATE_CHECKABLE, 'checkable'),
                  (pyatspi.STATE_CHECKED, 'checked'), (pyatspi.STATE_SELECTED, 'selected'),
                  (pyatspi.STATE_FOCUSABLE, 'focusable'), (pyatspi.STATE_SHOWING, 'showing')]:
        if s.contains(st):
            names.append(n)
    return names

def walk(acc, depth=0, out=None):
    if out is not None:
        out.append((depth, acc))
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            walk(c, depth + 1, out)
    return out

def find(root, pred):
    for _, a in walk(root, 0, []):
        if pred(a):
            return a
    return None

def actions(acc):
    try:
        a = acc.queryAction()
        return [a.getName(i) for i in range(a.nActions)]
    except NotImplementedError:
        return []

def do(acc, name):
    a = acc.queryAction()
    for i in range(a.nActions):
        if a.getName(i) == name:
            return a.doAction(i)
    return 'no such action'

def centre(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2, e

def click(acc):
    x, y, _ = centre(acc)
    subprocess.run(['xdotool', 'mousemove', str(x), str(y), 'click', '1'], check=True)

def check(cond, what):
    print(('ok   ' if cond else 'FAIL ') + what, flush=True)

frame = find_frame()
check(frame.getRoleName() == 'frame' and frame.name == 'ペグソリテア', 'window: %s %r' % (frame.getRoleName(), frame.name))

print('--- the tree (board holes summarised)')
for depth, a in walk(frame, 0, []):
    parent = a.parent
    if parent is not None and parent.name == '盤':
        continue
    text = ''
    if a.getRoleName() in ('text', 'status bar'):
        try:
            text = ' text=%r' % a.queryText().getText(0, -1)
        except NotImplementedError:
            pass
    print('  ' * depth + '%s %r %s%s%s' % (a.getRoleName(), a.name, states(a),
          (' actions=%s' % actions(a)) if actions(a) else '', text))

board = find(frame, lambda a: a.name == '盤')
check(board is not None, 'board found')
holes = {int(board.getChildAtIndex(i).name): board.getChildAtIndex(i) for i in range(board.childCount)}
h0 = holes[13]
print('--- board: %s %r %d children; first: %s %r %r %s' % (board.getRoleName(), board.name, board.childCount,
      h0.getRoleName(), h0.name, h0.description, states(h0)))
check(board.childCount == 33, 'board has 33 holes')
check('focusable' in states(board), 'board takes the focus from the keyboard')
check(all(h.description == 'ペグ' for h in holes.values()), 'every hole holds a peg at start')
guide = find(frame, lambda a: a.getRoleName() == 'status bar')
print('--- guide: %r' % guide.name)
undo = find(frame, lambda a: a.name == '一手戻る')
start = find(frame, lambda a: a.name == '開始')
memo = find(frame, lambda a: a.name == '棋譜')
print('--- record box: %s %r' % (memo.getRoleName(), memo.name))
colour_list = find(frame, lambda a: a.getRoleName() == 'list')
print('--- colouring list: %r labelled by %s' % (colour_list.name,
      [r.getTarget(0).name for r in colour_list.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]))

events.clear()
click(holes[44])
wait_for(lambda: holes[44].description == '空きマス')
check(holes[44].description == '空きマス', 'hole 44 empty after the first removal')
guide_told = lambda: any(t == 'object:property-change:accessible-name' and r == 'status bar' for t, n, r, d in events)
hole_told = lambda: any(t == 'object:property-change:accessible-description' and n == '44' for t, n, r, d in events)
wait_for(lambda: guide_told() and hole_told())
print('    events: %s' % events)
check(guide_told(), 'the guide announced its change')
check(hole_told(), 'hole 44 told its change')
click(holes[46])
wait_for(lambda: 'selected' in states(holes[46]))
check('selected' in states(holes[46]), 'chosen peg 46 is selected')
click(holes[44])
jumped = lambda: 'selected' not in states(holes[46]) and holes[45].description == '空きマス' and holes[44].description == 'ペグ'
wait_for(jumped)
check(jumped(), 'jump 46 over 45 onto 44')
record = memo.queryText().getText(0, -1)
print('    record: %r' % record)
events.clear()
click(holes[43])
panel = [a for _, a in walk(find(frame, lambda a: a.name == 'どこから').parent, 0, [])]
locked = lambda: all('sensitive' not in states(a) for a in panel)
wait_for(lambda: 'selected' in states(holes[43]) and locked())
check('selected' in states(holes[43]), 'chosen peg 43 is selected, panel locked')
print('    events on locking: %d sensitive changes' % sum(1 for t, n, r, d in events if t.endswith('sensitive')))
check(locked(), 'every object of the right-hand panel not sensitive (%d)' % len(panel))
check(actions(undo) == [], 'the undo button offers no action while locked')
ra = find(frame, lambda a: a.name == '通過点１から')
# A reader that kept the actions from before asks for them by number;
# with none offered, Qt's bridge answers with an error or with false.
def first_action(acc):
    try:
        return acc.queryAction().doAction(0)
    except GLib.GError as error:
        return 'error: ' + error.message
# Each answer comes back once the program has dealt with the action, so
# what it changed is there to read at once; a change made later still
# would upset the jump and the undo checked after.
refused = [first_action(a) for a in (undo, start, ra)]
print('    answers to 一手戻る, 開始 and 通過点１から action 0 while locked: %s' % refused)
check(True not in refused, 'the actions refused')
check(memo.queryText().getText(0, -1) == record, 'record unchanged: no undo, no restart')
check('selected' in states(holes[43]), 'peg 43 still chosen')
check('checked' not in states(ra), 'start choice unchanged')
click(holes[45])
unlocked = lambda: all('sensitive' in states(a) for a in panel)
wait_for(lambda: unlocked() and 'Press' in actions(undo))
check(unlocked(), 'panel sensitive again after the jump')
check('Press' in actions(undo), 'undo offers Press again')
do(undo, 'Press')
wait_for(lambda: memo.queryText().getText(0, -1) == record)
check(memo.queryText().getText(0, -1) == record, 'undo by Press takes the second jump back')
do(ra, 'Toggle')
pegs = lambda: sum(1 for h in holes.values() if h.description == 'ペグ')
wait_for(lambda: pegs() == 26 and 'checked' in states(ra))
check(pegs() == 26 and 'checked' in states(ra), 'Toggle on 通過点１から starts that game: %d pegs' % pegs())
peg_colour = colour_list.getChildAtIndex(0)
do(peg_colour, 'Toggle')
wait_for(lambda: 'checked' in states(peg_colour))
check('checked' in states(peg_colour), 'colouring ペグ checked by Toggle: %s %r %s' % (peg_colour.getRoleName(), peg_colour.name, states(peg_colour)))

print('--- what each change is told by')
# From the full board again, its choice toggled back.
do(find(frame, lambda a: a.name == '先頭から'), 'Toggle')
wait_for(lambda: pegs() == 33)
check(pegs() == 33, 'Toggle on 先頭から starts the full board again')
REMOVE_FIRST = '最初に取り除くペグを選んでください'
SELECT_PEG = '移動するペグを選んでください'

def on_hole(cell, description):
    return lambda t: t[0] == 'object:state-changed:focused' and t[1] == 1 and t[3] == str(cell) and t[4] == description

def shown_notice(text):
    return lambda t: (t[0] == 'object:state-changed:showing' and t[1] == 1 and t[2] == 'notification' and t[3] == text
                      and 'status bar' in t[5])

def notices():
    return [t for t in told if t[0] == 'object:state-changed:showing' and t[2] == 'notification']

def told_after(what, press, wanted):
    """Does `press`, then waits for an event that `wanted` takes;
    returns what was told meanwhile."""
    told.clear()
    press()
    found = wait_for(lambda: any(wanted(t) for t in told))
    print('    %s: %s' % (what, told))
    return found

def keys(*names):
    return lambda: subprocess.run(['xdotool', 'key'] + list(names), check=True)

# A screen reader's focus request puts the board's cursor on hole 44,
# which says what to do.
check(told_after('focus asked on 44', lambda: do(holes[44], 'SetFocus'), on_hole(44, 'ペグ、' + REMOVE_FIRST)),
      'the board taking the focus: hole 44 focused, telling the guide')
# Each key on the board is told on the cursor's hole, and by no notice.
board_keys = [
    ('Space on 44', keys('space'), 44, '空きマス、44 を取りました、残り 32 本、' + SELECT_PEG),
    ('digits 4 6', keys('4', '6'), 46, 'ペグ'),
    ('Shift+Left from 46', keys('shift+Left'), 44, 'ペグ、46 → 44、45 を取りました、残り 31 本'),
    ('digits 4 3', keys('4', '3'), 43, 'ペグ'),
    # The second jump, for the undo button to take back.
    ('Shift+Right from 43', keys('shift+Right'), 45, 'ペグ、43 → 45、44 を取りました、残り 30 本'),
    ('S', keys('s'), 45, 'ペグ、残り 30 本、2 手、跳べるペグ 5 本'),
    ('digits 4 6', keys('4', '6'), 46, '空きマス'),
    ('Shift+Left from the empty 46', keys('shift+Left'), 46, '空きマス、ペグがありません'),
]
for what, press, cell, description in board_keys:
    check(told_after(what, press, on_hole(cell, description)), '%s: hole %d focused, telling %r' % (what, cell, description))
    check(notices() == [], '%s: no notice besides' % what)
# Back from the board to 一手戻る, a tab stop while a screen reader runs;
# pressed by Space it takes the last jump back, and says so by a notice in
# the guide's status line, the focus staying on the button, which the
# first jump keeps enabled.
keys('shift+Tab', 'shift+Tab')()
wait_for(lambda: undo.getState().contains(pyatspi.STATE_FOCUSED))
check(undo.getState().contains(pyatspi.STATE_FOCUSED), 'Shift+Tab twice from the board: 一手戻る has the focus')
# A notice comes after the events waiting when the key was met: by now that
# of the last key on the board would have come.
check(notices() == [], 'no notice after the last key on the board either')
buttons = [
    ('Space on 一手戻る', keys('space'), '43 → 45 を戻しました、残り 31 本'),
    ('Shift+Tab and Space on 開始', keys('shift+Tab', 'space'), '先頭から、ペグ 33 本、' + REMOVE_FIRST),
]
for what, press, text in buttons:
    check(told_after(what, press, shown_notice(text)), '%s: a notification in the status bar shown, named %r' % (what, text))
    check(not any(t[0] == 'object:state-changed:focused' and t[2] == 'table cell' for t in told),
          '%s: told by no hole' % what)
