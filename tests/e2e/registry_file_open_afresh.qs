# The first day, with the registry files made empty as the settings screen asks: an opening balance
# registered and not saved, then the registry's file-open button. The registry shows what the next
# start shows from its empty file, the default chart: the opening is gone, the balance sheet does not
# count it (cash 1,000, the journal's alone), and the program ends without asking, writing nothing.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command1
click Form4.Command2
select Form6.List2 100
type Form6.Text2 5,000
click Form6.Command3
show Form6.MSFlexGrid1(1)
click Form6.Command4
show messages
show Form6.MSFlexGrid1(1)
click Form6.Command6
click Form13.Command3
click Form9.Command1
click Form10.Command1
click Form10.Command2
click Form11.Command1
show messages
show Form11.MSFlexGrid1(1)
close Form11
echo not reached: the program has ended
