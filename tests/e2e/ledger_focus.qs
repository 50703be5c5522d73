# The ledger screen opens with the focus in its code box each time it opens, in both editions, not
# only the first time: the user leaves it by a click on メニュー, which puts the focus on that button,
# and comes back through the journal screen's 画面元帳; the code typed then goes into the box, and
# Enter presses no メニュー. The ledger opened again keeps the code of the ledger it shows, selected:
# a code typed at once takes its place (the keys typed after it go on at the caret), and ＯＫ shows
# that code's ledger; the tax ledger, which starts afresh at each opening, opens with its box empty.
# A help page closed over the ledger opens nothing: the focus stays where the click on ヘルプ put it.
click Form1.Option2
click Form1.Command1
click Form18.Command1
echo -- no-tax edition: the journal opens in its date box, the ledger in its code box
click Form13.Command2
show focus
click form2.Command5
show forms
show focus
type Form3.Text1 100
click Form3.Command1
show Form3.Label4
show focus
click Form3.Command2
echo -- the no-tax menu names no box: its focus stays on the button last clicked there
show forms
show focus
click Form13.Command2
click form2.Command5
echo -- the ledger opened again
show forms
show focus
show Form3.Text1
echo -- 70 typed in place of the code kept, then 0 after it
type Form3.Text1 70
show Form3.Text1
type Form3.Text1 0
show Form3.Text1
click Form3.Command1
show Form3.Label4
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
echo -- tax edition: the menu opens in the standard rate, the journal in its date box, the ledger in its code box
show focus
click Form19.Command5
show focus
click Form25.Command1
show forms
show focus
type Form27.Text1 100
click Form27.Command3
show Form27.Label4
click Form27.Command2
echo -- back on the menu, in the standard rate again
show forms
show focus
click Form19.Command5
click Form25.Command1
echo -- the ledger opened again
show forms
show focus
show Form27.Text1
type Form27.Text1 700
show Form27.Text1
click Form27.Command3
show Form27.Label4
echo -- the help page closed: the ledger is brought back, not opened
click Form27.Command7
show forms
close Form28
show forms
show focus
