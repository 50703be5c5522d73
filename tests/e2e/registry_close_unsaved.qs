# The close box of the balance-sheet registry over an opening balance that is not saved yet: it asks
# whether to end without saving. No keeps the program on the screen with the balance in its grid;
# yes ends the program, and no registry file is written.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command1
click Form4.Command2
select Form6.List2 100
type Form6.Text2 500,000
click Form6.Command3
show Form6.MSFlexGrid1(1)
answer confirm no
close Form6
show messages
show forms
show Form6.MSFlexGrid1(1)
answer confirm yes
close Form6
echo not reached: the program has ended
