# A ledger longer than a page: the printout breaks the page and starts the next one with the header
# row again. 70 sales in cash: the cash ledger has the header, the opening line and 70 lines.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command2
click form2.Command5
type Form3.Text1 100
click Form3.Command1
show Form3.MSFlexGrid1(71,6)
answer printer ok
click Form3.Command4
show messages
show printout
