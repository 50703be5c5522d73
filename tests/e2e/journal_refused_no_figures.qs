# A journal file that was refused at its load (saved in UTF-8) is no journal to compute over: the
# ledgers and the statements of the edition stop with a message naming the file, before they write
# a figure, as the posting does (no statement of zeros). Both editions; nothing is written.
click Form1.Option2
click Form1.Command1
click Form18.Command4
click Form36.Command1
click Form18.Command1
click Form13.Command2
show messages
echo -- the ledger
click form2.Command5
type Form3.Text1 100
click Form3.Command1
show messages
show Form3.MSFlexGrid1(1)
click Form3.Command2
echo -- the annual statements
click Form13.Command3
show messages
click Form9.Command1
click Form10.Command1
show messages
show Form10.MSFlexGrid1(1)
show Form10.MSFlexGrid1(43)
click Form10.Command2
click Form11.Command1
show messages
show Form11.MSFlexGrid1(1)
click Form11.Command2
echo -- the month-by-month and the monthly statements
click Form13.Command3
show messages
click Form9.Command3
click Form8.Command1
show messages
show Form8.MSFlexGrid1(1)
click Form8.Command2
click Form17.Command2
click Form13.Command3
show messages
click Form9.Command2
click Form5.Command12
show messages
show Form5.MSFlexGrid1(1)
show Form5.MSFlexGrid1(43)
echo -- the tax edition: the statements menu opens, its statements do not compute
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
show messages
click Form29.Command1
click Form30.Command1
show messages
show Form30.MSFlexGrid1(1)
show Form30.MSFlexGrid1(43)
click Form30.Command2
click Form31.Command1
show messages
show Form31.MSFlexGrid1(1)
show forms
