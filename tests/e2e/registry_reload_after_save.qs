# The balance-sheet registry of the tax edition: an opening balance registered and saved, another
# registered over it, then the file opened again (ファイル開). The registry holds the file's text again,
# so nothing is left unsaved: its close box ends the program without a question.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command4
click Form22.Command2
select Form23.List2 100
type Form23.Text2 500,000
click Form23.Command2
click Form23.Command8
select Form23.List2 100
type Form23.Text2 600,000
click Form23.Command2
show Form23.MSFlexGrid1(1,3)
click Form23.Command7
show Form23.MSFlexGrid1(1,3)
show messages
close Form23
show messages
echo not reached: the program has ended
